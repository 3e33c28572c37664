// The notification tables of the control kinds: which WM_COMMAND or WM_NOTIFY code of a
// control becomes which of its events.
#include "orvo/controls/all_controls.hpp"
#include "orvo/controls/event_tables.hpp"
#include "orvo/core/table_builder.hpp"

namespace orvo {
namespace detail {

namespace {

// The common WM_NOTIFY codes, as the signed numbers the tables are keyed by.
constexpr int nm_click = -2, nm_dblclk = -3, nm_rclick = -5, nm_rdblclk = -6, nm_setfocus = -7, nm_killfocus = -8;

// Notification codes of the control kinds (WM_COMMAND codes are 0..65535, WM_NOTIFY codes
// negative).
}  // namespace

void control_tables(table_builder& b) {
  namespace he = handle_events;
  {
    kind_entry& k = b.kind<ctrl::animate_ctrl>();
    b.notifications<he::animate_ctrl::ev::start>(k, {1});  // ACN_START
    b.notifications<he::animate_ctrl::ev::stop>(k, {2});   // ACN_STOP
  }
  {
    kind_entry& k = b.kind<ctrl::button>();
    b.notifications<he::button::ev::clicked>(k, {BN_CLICKED});
    b.notifications<he::button::ev::focus>(k, {BN_SETFOCUS, BN_KILLFOCUS});
  }
  b.kind<ctrl::check_box>();
  {
    kind_entry& k = b.kind<ctrl::combo_box>();
    b.notifications<he::combo_box::ev::sel_change>(k, {CBN_SELCHANGE});
    b.notifications<he::combo_box::ev::focus>(k, {CBN_SETFOCUS, CBN_KILLFOCUS});
    b.notifications<he::combo_box::ev::edit_change>(k, {CBN_EDITCHANGE});
    b.notifications<he::combo_box::ev::edit_update>(k, {CBN_EDITUPDATE});
    b.notifications<he::combo_box::ev::drop_down>(k, {CBN_DROPDOWN, CBN_CLOSEUP});
  }
  {
    kind_entry& k = b.kind<ctrl::date_time>();
    b.notifications<he::date_time::ev::sel_change>(k, {-759});          // DTN_DATETIMECHANGE
    b.notifications<he::date_time::ev::drop_down>(k, {-754, -753});     // DTN_DROPDOWN, DTN_CLOSEUP
    b.notifications<he::date_time::ev::focus>(k, {nm_setfocus, nm_killfocus});
  }
  {
    kind_entry& k = b.kind<ctrl::edit>();
    b.notifications<he::edit::ev::focus>(k, {EN_SETFOCUS, EN_KILLFOCUS});
    b.notifications<he::edit::ev::change>(k, {EN_CHANGE});
    b.notifications<he::edit::ev::update>(k, {EN_UPDATE});
    b.notifications<he::edit::ev::max_text>(k, {EN_MAXTEXT});
  }
  b.kind<ctrl::group_box>();
  b.kind<ctrl::label>();
  {
    kind_entry& k = b.kind<ctrl::list>();
    b.notifications<he::list::ev::item_changing>(k, {-100});     // LVN_ITEMCHANGING
    b.notifications<he::list::ev::item_changed>(k, {-101});      // LVN_ITEMCHANGED
    b.notifications<he::list::ev::column_click>(k, {-108});      // LVN_COLUMNCLICK
    b.notifications<he::list::ev::drag>(k, {-109, -111});        // LVN_BEGINDRAG, LVN_BEGINRDRAG
    b.notifications<he::list::ev::state_changed>(k, {-115});     // LVN_ODSTATECHANGED
    b.notifications<he::list::ev::hot_track>(k, {-121});         // LVN_HOTTRACK
    b.notifications<he::list::ev::focus>(k, {nm_setfocus, nm_killfocus});
    b.notifications<he::list::ev::click>(k, {nm_click, nm_dblclk, nm_rclick, nm_rdblclk});
  }
  {
    kind_entry& k = b.kind<ctrl::list_box>();
    b.notifications<he::list_box::ev::sel_change>(k, {LBN_SELCHANGE});
    b.notifications<he::list_box::ev::sel_cancel>(k, {LBN_SELCANCEL});
    b.notifications<he::list_box::ev::focus>(k, {LBN_SETFOCUS, LBN_KILLFOCUS});
  }
  {
    kind_entry& k = b.kind<ctrl::list_header>();
    b.notifications<he::list_header::ev::drag>(k, {-310, -311});            // HDN_BEGINDRAG, HDN_ENDDRAG
    b.notifications<he::list_header::ev::item_changing>(k, {-300});         // HDN_ITEMCHANGINGA
    b.notifications<he::list_header::ev::item_changed>(k, {-301});          // HDN_ITEMCHANGEDA
    b.notifications<he::list_header::ev::item_click>(k, {-302, -303});      // HDN_ITEMCLICKA, HDN_ITEMDBLCLICKA
    b.notifications<he::list_header::ev::divider_dbl_click>(k, {-305});     // HDN_DIVIDERDBLCLICKA
    b.notifications<he::list_header::ev::right_click>(k, {nm_rclick});
  }
  {
    kind_entry& k = b.kind<ctrl::month_cal>();
    b.notifications<he::month_cal::ev::sel_change>(k, {-749});  // MCN_SELCHANGE
  }
  b.kind<ctrl::multi_edit>();
  b.kind<ctrl::progress_bar>();
  b.kind<ctrl::radio_button>();
  b.kind<ctrl::rebar>();
  b.kind<ctrl::scroll_bar>();
  b.kind<ctrl::slider>();
  {
    kind_entry& k = b.kind<ctrl::spin_button>();
    b.notifications<he::spin_button::ev::sel_change>(k, {-722});  // UDN_DELTAPOS
  }
  {
    kind_entry& k = b.kind<ctrl::status_bar>();
    b.notifications<he::status_bar::ev::click>(k, {nm_click, nm_dblclk, nm_rclick, nm_rdblclk});
  }
  {
    kind_entry& k = b.kind<ctrl::tab>();
    b.notifications<he::tab::ev::click>(k, {nm_click, nm_dblclk, nm_rclick, nm_rdblclk});
    b.notifications<he::tab::ev::focus_change>(k, {-554});  // TCN_FOCUSCHANGE
    b.notifications<he::tab::ev::sel_change>(k, {-551});    // TCN_SELCHANGE
    b.notifications<he::tab::ev::sel_changing>(k, {-552});  // TCN_SELCHANGING
  }
  b.kind<ctrl::toolbar>();
  b.kind<ctrl::tooltip>();
  {
    kind_entry& k = b.kind<ctrl::tree>();
    b.notifications<he::tree::ev::single_expand>(k, {-415});   // TVN_SINGLEEXPAND
    b.notifications<he::tree::ev::sel_changing>(k, {-401});    // TVN_SELCHANGINGA
    b.notifications<he::tree::ev::sel_changed>(k, {-402});     // TVN_SELCHANGEDA
    b.notifications<he::tree::ev::item_expanding>(k, {-405});  // TVN_ITEMEXPANDINGA
    b.notifications<he::tree::ev::item_expanded>(k, {-406});   // TVN_ITEMEXPANDEDA
    b.notifications<he::tree::ev::focus>(k, {nm_setfocus, nm_killfocus});
    b.notifications<he::tree::ev::click>(k, {nm_click, nm_dblclk, nm_rclick, nm_rdblclk});
  }
}

}  // namespace detail
}  // namespace orvo
