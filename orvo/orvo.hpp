// orvo in one header: forms and the message loop, events and handlers, every control class
// and the value types the controls take. A program on orvo includes this and its resource
// header; generated form code includes the single headers it needs instead.
#pragma once

#include "orvo/base/exception.hpp"
#include "orvo/core/common_dialogs.hpp"
#include "orvo/core/form.hpp"
#include "orvo/core/layout.hpp"
#include "orvo/core/menus.hpp"
#include "orvo/core/message_loop.hpp"
#include "orvo/core/timer.hpp"
#include "orvo/core/window_registry.hpp"
#include "orvo/base/wnd.hpp"
#include "orvo/controls/all_controls.hpp"
#include "orvo/core/dispatch.hpp"
#include "orvo/core/registered_messages.hpp"
#include "orvo/types/button_state.hpp"
#include "orvo/types/calendar_time.hpp"
#include "orvo/types/color.hpp"
#include "orvo/types/geometry.hpp"
#include "orvo/types/list_column.hpp"
#include "orvo/types/list_enums.hpp"
#include "orvo/types/list_header_item.hpp"
#include "orvo/types/list_item.hpp"
#include "orvo/types/resource.hpp"
#include "orvo/types/tab_item.hpp"
#include "orvo/types/tree_item.hpp"
