#pragma once
// Which colour of a month calendar a colour property means.

namespace orvo {
namespace types {

struct month_cal_color {
  // Sent as the colour index of MCM_GETCOLOR / MCM_SETCOLOR and DTM_GETMCCOLOR / DTM_SETMCCOLOR.
  enum type {
    background = 0,        // MCSC_BACKGROUND: around the months
    text = 1,              // MCSC_TEXT
    title_background = 2,  // MCSC_TITLEBK
    title_text = 3,        // MCSC_TITLETEXT
    month_background = 4,  // MCSC_MONTHBK
    trailing_text = 5,     // MCSC_TRAILINGTEXT: days of the neighbouring months
  };
};

}  // namespace types
}  // namespace orvo
