// Graphic resources on real GDI and comctl32 handles: sharing between copies, the
// release rule, and the kinds' copy functions.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>

#include "orvo/base/exception.hpp"
#include "orvo/types/resource.hpp"

namespace {

using orvo::types::temporary_font;
using orvo::types::temporary_icon;
using orvo::types::temporary_image_list;

// The caller owns the font and must delete it. A negative height asks for the character height
// instead of the cell height, and fields left at zero let GDI pick its defaults. The face name is
// cut to fit LF_FACESIZE with its terminating null.
HFONT make_font(int height, const char* face) {
  LOGFONTA description{};
  description.lfHeight = height;
  lstrcpynA(description.lfFaceName, face, LF_FACESIZE);
  return CreateFontIndirectA(&description);
}

// GetObjectA returns 0 once the handle no longer names a GDI object, which is how the tests see a
// release. Check straight after the release: a font made in between could be given the same handle
// value.
bool font_exists(HFONT font) {
  LOGFONTA description{};
  return GetObjectA(font, sizeof description, &description) != 0;
}

// An image list holding one 16x16 image, so that a live list is told apart by its count.
HIMAGELIST make_image_list() {
  HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
  HDC screen = GetDC(nullptr);
  HBITMAP picture = CreateCompatibleBitmap(screen, 16, 16);
  ReleaseDC(nullptr, screen);
  ImageList_Add(list, picture, nullptr);
  // ImageList_Add copies the pixels into the list, so the source bitmap is deleted here. The list
  // itself is left for the caller to destroy.
  DeleteObject(picture);
  return list;
}

TEST(temporary_resource, made_from_handle_zero_is_empty) {
  temporary_font font;
  temporary_icon icon(nullptr);
  temporary_image_list images(nullptr);
  EXPECT_TRUE(font.empty());
  EXPECT_TRUE(icon.empty());
  EXPECT_TRUE(images.empty());
  EXPECT_EQ(images.handle(), nullptr);
  // Even a null handle gets a holder, so its flag can be read without a null check. The fatal
  // assertion guards the dereference that follows.
  ASSERT_TRUE(images.holder);
  EXPECT_FALSE(images.holder->owned);
}

TEST(temporary_resource, copies_share_one_holder_and_never_release) {
  HIMAGELIST list = make_image_list();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(ImageList_GetImageCount(list), 1);
  {
    // Held by pointer so that the first wrapper can end while its copy is still in scope.
    auto first = std::make_unique<temporary_image_list>(list);
    temporary_image_list copy(*first);
    EXPECT_EQ(first->holder, copy.holder);
    EXPECT_EQ(copy.holder.use_count(), 2);
    EXPECT_FALSE(copy.holder->owned);

    first.reset();
    EXPECT_EQ(copy.handle(), list);
    EXPECT_EQ(copy.holder.use_count(), 1);
  }
  // Both wrappers are gone; the borrowed list is still there.
  EXPECT_EQ(ImageList_GetImageCount(list), 1);
  // No wrapper owned the list, so the test destroys what it created.
  ImageList_Destroy(list);

  HFONT font = make_font(-13, "Tahoma");
  { temporary_font a(font), b(a), c(font); }
  // a and b share one holder while c has a second one for the same font. Neither holder is owned,
  // so three destructors leave the font alive.
  EXPECT_TRUE(font_exists(font));
  DeleteObject(font);
}

TEST(temporary_resource, assignment_shares_the_other_holder) {
  HFONT one = make_font(-11, "Tahoma");
  HFONT two = make_font(-20, "Tahoma");
  temporary_font a(one), b(two);
  // b lets go of its holder for the second font and joins a's, which raises the count to 2. The
  // dropped holder was not owned, so both fonts are still deleted by hand below.
  b = a;
  EXPECT_EQ(b.handle(), one);
  EXPECT_EQ(a.holder.use_count(), 2);
  DeleteObject(one);
  DeleteObject(two);
}

// An owned holder releases its handle exactly when the last sharing object goes.
TEST(resource_holder, owned_handle_released_with_the_last_copy) {
  HFONT font = make_font(-13, "Tahoma");
  ASSERT_TRUE(font_exists(font));
  auto first = std::make_unique<temporary_font>(font);
  // The flag sits in the shared holder, so copies made later follow it too. From here on the test
  // must not delete the font itself.
  first->holder->owned = true;
  {
    temporary_font second(*first);
    first.reset();
    EXPECT_TRUE(font_exists(font));
  }
  EXPECT_FALSE(font_exists(font));

  // LoadIconA returns a shared system icon that must not be destroyed. CopyIcon makes a private
  // one that an owned holder may release.
  HICON icon = CopyIcon(LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION)));
  ASSERT_NE(icon, nullptr);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  // GetIconInfo creates two new bitmaps for its caller, which would leak if not deleted. The last
  // call in this test fails and so creates none.
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  {
    temporary_icon owner(icon);
    owner.holder->owned = true;
  }
  EXPECT_FALSE(GetIconInfo(icon, &info));
}

TEST(resource_copy, gives_an_independent_handle_of_the_same_content) {
  HFONT font = make_font(-17, "Tahoma");
  temporary_font font_view(font);
  HFONT font_copy = static_cast<HFONT>(font_view.copy(font));
  ASSERT_NE(font_copy, nullptr);
  EXPECT_NE(font_copy, font);
  LOGFONTA original{}, copied{};
  GetObjectA(font, sizeof original, &original);
  GetObjectA(font_copy, sizeof copied, &copied);
  EXPECT_EQ(copied.lfHeight, -17);
  EXPECT_STREQ(copied.lfFaceName, original.lfFaceName);
  // Deleting the copy first and then checking the original shows that the two handles do not
  // depend on each other.
  DeleteObject(font_copy);
  EXPECT_TRUE(font_exists(font));
  DeleteObject(font);

  HIMAGELIST list = make_image_list();
  temporary_image_list list_view(list);
  HIMAGELIST list_copy = static_cast<HIMAGELIST>(list_view.copy(list));
  ASSERT_NE(list_copy, nullptr);
  EXPECT_NE(list_copy, list);
  EXPECT_EQ(ImageList_GetImageCount(list_copy), 1);
  ImageList_Destroy(list_copy);
  EXPECT_EQ(ImageList_GetImageCount(list), 1);
  ImageList_Destroy(list);

  HICON shared = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
  temporary_icon icon_view(shared);
  HICON icon_copy = static_cast<HICON>(icon_view.copy(shared));
  ASSERT_NE(icon_copy, nullptr);
  EXPECT_NE(icon_copy, shared);
  // Only the copy is destroyed, since the icon from LoadIconA is shared.
  DestroyIcon(icon_copy);
}

// Refused copies raise the library's exception; the font kind starts from a zeroed
// description when GetObjectA fails, so it gives the default font instead.
TEST(resource_copy, refused_copy_raises_could_not_load_resource) {
  struct refused_case {
    const char* kind;
    // Wrapping the call defers it until the loop runs it inside the try block.
    std::function<HANDLE()> copy_of_null;
  };
  temporary_icon icon;
  temporary_image_list images;
  const refused_case cases[] = {
      {"icon", [&] { return icon.copy(nullptr); }},
      {"image list", [&] { return images.copy(nullptr); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    try {
      c.copy_of_null();
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "could not load resource");
      // The handler catches the standard base class, so this cast checks separately that the
      // object is also an orvo::exception.
      EXPECT_NE(dynamic_cast<const orvo::exception*>(&e), nullptr);
    }
  }

  temporary_font font;
  HFONT default_font = static_cast<HFONT>(font.copy(nullptr));
  ASSERT_NE(default_font, nullptr);
  DeleteObject(default_font);
}

}  // namespace
