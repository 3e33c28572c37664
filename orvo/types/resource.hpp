#pragma once
// Graphic resources exchanged between controls and the application: fonts, icons and
// image lists. A resource object wraps one Windows handle in a record shared by all its
// copies; the record says whether the handle is owned, and only an owned handle is
// released, once, when the last copy goes. Every handle a control hands out is wrapped
// as a temporary (borrowed) resource, so reading a control's image list or font never
// takes it away from the control.

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>

namespace orvo {
namespace types {

struct resource_top {
  // The shared record of one handle.
  struct id_holder {
    HANDLE handle = nullptr;  // 0 for an empty resource
    bool owned = false;       // release the handle when the record goes
  };

  using release_function = std::function<void(id_holder*)>;
  using copy_function = std::function<HANDLE(HANDLE)>;

  virtual ~resource_top();

  // The kind's release function: frees the record and, when owned, the handle.
  release_function release;
  // The kind's copy function: an independent new handle that the caller owns.
  copy_function copy;
  // Shared by every copy of this object; `release` is its deleter.
  std::shared_ptr<id_holder> holder;

  HANDLE raw_handle() const { return holder ? holder->handle : nullptr; }
  bool empty() const { return raw_handle() == nullptr; }

 protected:
  resource_top(release_function release_fn, copy_function copy_fn, HANDLE handle);
  resource_top(const resource_top&) = default;
  resource_top& operator=(const resource_top&) = default;
};

struct font_base : resource_top {
  using handle_type = HFONT;
  explicit font_base(HFONT handle);
  ~font_base() override;
};

struct icon_base : resource_top {
  using handle_type = HICON;
  explicit icon_base(HICON handle);
  ~icon_base() override;
};

struct image_list_base : resource_top {
  using handle_type = HIMAGELIST;
  explicit image_list_base(HIMAGELIST handle);
  ~image_list_base() override;
};

// Ties a temporary resource type to its owning counterpart of the same kind.
template <class Temporary, class Owning, class Base>
struct resource : Base {
  using temporary_type = Temporary;
  using owning_type = Owning;
  using handle_type = typename Base::handle_type;

  explicit resource(handle_type handle) : Base(handle) {}
  ~resource() override = default;

  handle_type handle() const { return static_cast<handle_type>(this->raw_handle()); }
};

// Owning resources: declared so that the temporary types can name them; this library
// never creates owned handles itself.
struct font;
struct icon;
struct image_list;

struct temporary_font : resource<temporary_font, font, font_base> {
  explicit temporary_font(HFONT handle = nullptr);
  ~temporary_font() override;
};

struct temporary_icon : resource<temporary_icon, icon, icon_base> {
  explicit temporary_icon(HICON handle = nullptr);
  ~temporary_icon() override;
};

struct temporary_image_list : resource<temporary_image_list, image_list, image_list_base> {
  explicit temporary_image_list(HIMAGELIST handle = nullptr);
  ~temporary_image_list() override;
};

}  // namespace types
}  // namespace orvo
