// tree_ctrl: the name generated form code uses for the library's tree view class ctrl::tree.
#pragma once

#include "orvo/controls/tree.hpp"

namespace orvo {
namespace ctrl {

using tree_ctrl = tree;

}  // namespace ctrl
}  // namespace orvo
