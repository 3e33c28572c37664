#include "orvo/types/resource.hpp"

#include "orvo/base/exception.hpp"

namespace orvo {
namespace types {

namespace {

// The three kinds differ only in how a handle is released and copied.

void release_font(resource_top::id_holder* h) {
  if (h->owned) DeleteObject(static_cast<HGDIOBJ>(h->handle));
  delete h;
}

void release_icon(resource_top::id_holder* h) {
  if (h->owned) DestroyIcon(static_cast<HICON>(h->handle));
  delete h;
}

void release_image_list(resource_top::id_holder* h) {
  if (h->owned) ImageList_Destroy(static_cast<HIMAGELIST>(h->handle));
  delete h;
}

// GetObjectA's answer is not checked: for a handle that is not a font the copy starts
// from the zero-filled description, which gives the system's default font.
HANDLE copy_font(HANDLE x) {
  LOGFONTA description{};
  GetObjectA(static_cast<HGDIOBJ>(x), sizeof description, &description);
  HFONT copied = CreateFontIndirectA(&description);
  if (!copied) throw exception("could not load resource");
  return copied;
}

HANDLE copy_icon(HANDLE x) {
  HANDLE copied = CopyImage(x, IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR);
  if (!copied) throw exception("could not load resource");
  return copied;
}

HANDLE copy_image_list(HANDLE x) {
  HIMAGELIST copied = ImageList_Duplicate(static_cast<HIMAGELIST>(x));
  if (!copied) throw exception("could not load resource");
  return copied;
}

}  // namespace

resource_top::resource_top(release_function release_fn, copy_function copy_fn, HANDLE handle)
  : release(std::move(release_fn)), copy(std::move(copy_fn)) {
  // Should the shared count fail to allocate, shared_ptr hands the new record to
  // `release`, which frees it (it is not owned yet).
  holder = std::shared_ptr<id_holder>(new id_holder{handle, false}, release);
}

resource_top::~resource_top() = default;

font_base::font_base(HFONT handle) : resource_top(release_font, copy_font, handle) {}
font_base::~font_base() = default;

icon_base::icon_base(HICON handle) : resource_top(release_icon, copy_icon, handle) {}
icon_base::~icon_base() = default;

image_list_base::image_list_base(HIMAGELIST handle)
  : resource_top(release_image_list, copy_image_list, handle) {}
image_list_base::~image_list_base() = default;

temporary_font::temporary_font(HFONT handle) : resource(handle) { holder->owned = false; }
temporary_font::~temporary_font() = default;

temporary_icon::temporary_icon(HICON handle) : resource(handle) { holder->owned = false; }
temporary_icon::~temporary_icon() = default;

temporary_image_list::temporary_image_list(HIMAGELIST handle) : resource(handle) {
  holder->owned = false;
}
temporary_image_list::~temporary_image_list() = default;

}  // namespace types
}  // namespace orvo
