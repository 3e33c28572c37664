// header_ctrl: the name generated form code uses for the library's header control class ctrl::list_header.
#pragma once

#include "orvo/controls/list_header.hpp"

namespace orvo {
namespace ctrl {

using header_ctrl = list_header;

}  // namespace ctrl
}  // namespace orvo
