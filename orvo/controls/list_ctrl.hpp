// list_ctrl: the name generated form code uses for the library's list view class ctrl::list.
#pragma once

#include "orvo/controls/list.hpp"

namespace orvo {
namespace ctrl {

using list_ctrl = list;

}  // namespace ctrl
}  // namespace orvo
