// A table with one control class per row: the first word is the class and the words after it are
// its events, so button has clicked and focus, while label, slider and toolbar stand alone and
// have none.
animate_ctrl start stop
button clicked focus
check_box clicked focus
combo_box sel_change focus edit_change edit_update drop_down
date_time sel_change drop_down focus
edit focus change update max_text
group_box clicked focus
header_ctrl drag item_changing item_changed item_click divider_dbl_click right_click
label
list_box sel_change sel_cancel focus
list_ctrl item_changing item_changed column_click drag state_changed hot_track click focus
month_cal sel_change
multi_edit focus change update max_text
progress_bar
radio_button clicked focus
rebar
scroll_bar
slider
spin_button sel_change
status_bar click
tab click focus_change sel_change sel_changing
toolbar
tree_ctrl single_expand sel_changing sel_changed item_expanding item_expanded click focus
