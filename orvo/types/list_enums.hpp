#pragma once
// Enumerations of the list view and its items. Their values are the Windows values, so
// they are sent to the control and read back from it unchanged.

// rpcndr.h defines `small` as `char` for MIDL-generated code; the list view's image list
// kinds need the word as a name.
#ifdef small
#undef small
#endif

namespace orvo {
namespace types {

// Which image list of a list view: the value is LVSIL_NORMAL, LVSIL_SMALL or LVSIL_STATE.
struct list_image {
  enum type { normal = 0, small = 1, state = 2 };
};

// The presentation of a list view: the style bits 0-1 (LVS_ICON ... LVS_LIST).
struct list_view {
  enum type { icon = 0, report = 1, small_icon = 2, list = 3 };
};

// A set of extended list view styles (LVS_EX_*).
struct list_style {
  enum type : unsigned {
    none = 0,
    grid_lines = 0x1,
    sub_item_images = 0x2,
    check_boxes = 0x4,
    track_select = 0x8,
    header_drag_drop = 0x10,
    full_row_select = 0x20,
    one_click_activate = 0x40,
    two_click_activate = 0x80,
    flat_scroll_bars = 0x100,
    regional = 0x200,
    info_tip = 0x400,
    underline_hot = 0x800,
    underline_cold = 0x1000,
    multi_work_areas = 0x2000,
    label_tip = 0x4000,
    border_select = 0x8000,
    double_buffer = 0x10000,
    hide_labels = 0x20000,
    single_row = 0x40000,
    snap_to_grid = 0x80000,
    simple_select = 0x100000,
  };
};

inline list_style::type operator|(list_style::type a, list_style::type b) {
  return static_cast<list_style::type>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// A set of item state bits (LVIS_*); the list reads and writes bits 0-11 only: the
// state flags below 0x100 and the overlay image index in bits 8-11.
struct list_item_state {
  enum type : unsigned {
    none = 0,
    focused = 0x1,
    selected = 0x2,
    cut = 0x4,
    drop_highlighted = 0x8,
    glow = 0x10,
    activating = 0x20,
    overlay_mask = 0x0F00,
  };
};

inline list_item_state::type operator|(list_item_state::type a, list_item_state::type b) {
  return static_cast<list_item_state::type>(static_cast<unsigned>(a) |
                       static_cast<unsigned>(b));
}

}  // namespace types
}  // namespace orvo
