// All 25 control classes of the library, for code that needs every one of them
// (the control factory, the event tables).
#pragma once

#include "orvo/controls/animate_ctrl.hpp"
#include "orvo/controls/button.hpp"
#include "orvo/controls/check_box.hpp"
#include "orvo/controls/combo_box.hpp"
#include "orvo/controls/date_time.hpp"
#include "orvo/controls/edit.hpp"
#include "orvo/controls/group_box.hpp"
#include "orvo/controls/label.hpp"
#include "orvo/controls/list.hpp"
#include "orvo/controls/list_box.hpp"
#include "orvo/controls/list_header.hpp"
#include "orvo/controls/month_cal.hpp"
#include "orvo/controls/multi_edit.hpp"
#include "orvo/controls/progress_bar.hpp"
#include "orvo/controls/radio_button.hpp"
#include "orvo/controls/rebar.hpp"
#include "orvo/controls/scroll_bar.hpp"
#include "orvo/controls/slider.hpp"
#include "orvo/controls/spin_button.hpp"
#include "orvo/controls/status_bar.hpp"
#include "orvo/controls/tab.hpp"
#include "orvo/controls/tab_form.hpp"
#include "orvo/controls/toolbar.hpp"
#include "orvo/controls/tooltip.hpp"
#include "orvo/controls/tree.hpp"

// The names generated form code uses for ctrl::list, ctrl::tree and ctrl::list_header.
#include "orvo/controls/header_ctrl.hpp"
#include "orvo/controls/list_ctrl.hpp"
#include "orvo/controls/tree_ctrl.hpp"
