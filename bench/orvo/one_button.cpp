// The minimal program on orvo that the size benchmark measures: a form from a dialog template
// with one button, whose click closes the form. It is what the smallest real program writes,
// so its size is what such a program pays for the library.
#include <orvo/orvo.hpp>

namespace {

struct one_button_form : orvo::form {
  static constexpr int dialog_id = 101;
  orvo::wnd<orvo::ctrl::button> close_button = orvo::wnd_cast<orvo::ctrl::button>(child_by_id(1001));

  void on_init() override {
    orvo::add_handler<orvo::ctrl::button::ev::clicked>(close_button, [this](const orvo::ctrl::button::ev::clicked&) {
      DestroyWindow(handle);
    });
  }
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  try {
    orvo::wnd<> main = orvo::new_<one_button_form>();
    orvo::run_until(main, orvo::ev::destroy());
  } catch (const std::exception&) {
    return 1;
  }
  return 0;
}
