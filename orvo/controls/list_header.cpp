#include "orvo/controls/list_header.hpp"

#include "orvo/controls/control_kind.hpp"

#include <string>

#include "orvo/controls/item_text.hpp"
#include "orvo/base/exception.hpp"

namespace orvo {
namespace ctrl {

namespace {

// Width, text, format, lParam, image and order; format and lParam are always 0.
constexpr UINT item_mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | HDI_LPARAM | HDI_IMAGE | HDI_ORDER;

LRESULT send(list_header* control, UINT message, WPARAM wparam, LPARAM lparam) {
  return send_control_message(control, message, wparam, lparam);
}

}  // namespace

struct list_header::impl {
  explicit impl(list_header* o) : owner(o) {}

  types::temporary_image_list get_image_list() const {
    return types::temporary_image_list(
        reinterpret_cast<HIMAGELIST>(send(owner, HDM_GETIMAGELIST, 0, 0)));
  }
  void set_image_list(const types::temporary_image_list& images) {
    send(owner, HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images.handle()));
  }

  int get_item_count() const { return static_cast<int>(send(owner, HDM_GETITEMCOUNT, 0, 0)); }

  std::vector<int> get_order() const {
    // The vector needs its full size before the send, because the control writes straight into it.
    // It receives item indexes from left to right: with three items, the last one dragged to the
    // front, the result is {2, 0, 1}.
    std::vector<int> result(static_cast<std::size_t>(get_item_count()), 0);
    send(owner, HDM_GETORDERARRAY, static_cast<WPARAM>(result.size()),
         reinterpret_cast<LPARAM>(result.data()));
    return result;
  }
  void set_order(const std::vector<int>& order) {
    if (static_cast<int>(order.size()) != get_item_count())
      throw exception("list_header : col orders should match item count");
    send(owner, HDM_SETORDERARRAY, static_cast<WPARAM>(order.size()),
         reinterpret_cast<LPARAM>(order.data()));
  }

  types::list_header_item get_item(int index) const {
    // Declared outside the lambda so that width, image and order are still there once the text has
    // been read.
    HDITEMA record{};
    bool answered = false;
    std::string text = detail::read_item_text([&](char* buffer, int size) -> const char* {
      record = HDITEMA{};
      record.mask = item_mask;
      record.pszText = buffer;
      record.cchTextMax = size;
      answered = send(owner, HDM_GETITEMA, static_cast<WPARAM>(index),
                      reinterpret_cast<LPARAM>(&record)) != 0;
      // The control may point pszText at its own text instead of filling the buffer, so the
      // pointer in the record is returned rather than buffer.
      return answered ? record.pszText : nullptr;
    });
    types::list_header_item result;
    // An index the control does not know gives a default item, not an exception.
    if (!answered) return result;
    result.width = record.cxy;
    result.text = std::move(text);
    result.image = record.iImage;
    result.order = record.iOrder;
    return result;
  }
  void set_item(int index, const types::list_header_item& value) {
    detail::sent_text text(value.text);
    HDITEMA record{};
    record.mask = item_mask;
    record.cxy = value.width;
    record.pszText = text.data();
    record.cchTextMax = text.length();
    // HDI_FORMAT and HDI_LPARAM are in the mask, so these zeros are really written: setting an
    // item replaces any format flags and item data it had. To change one field, read the item,
    // alter it and write it back, since width, image and order are replaced too.
    record.fmt = 0;
    record.lParam = 0;
    record.iImage = value.image;
    record.iOrder = value.order;
    send(owner, HDM_SETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&record));
  }

  list_header* owner;
};

list_header::list_header() : impl_ptr(std::make_shared<impl>(this)) {
  share_window_lists(*this);
  impl* i = impl_ptr.get();
  bind_property(image_list, i, &impl::get_image_list, &impl::set_image_list);
  bind_getter(item_count, i, &impl::get_item_count);
  bind_property(order, i, &impl::get_order, &impl::set_order);
  bind_property(item, i, &impl::get_item, &impl::set_item);
}

list_header::~list_header() = default;

// Links this file, and with it the registration below (see controls/control_kind.hpp).
void list_header::link_class() {}

namespace {

// The list_header's part of the event tables: the kind, its notifications, their bindings and default handlers.
void tables(orvo::detail::table_builder& b) {
  namespace he = handle_events;
  kind_entry& k = b.kind<list_header>();
  b.notifications<he::list_header::ev::drag>(k, {-310, -311});            // HDN_BEGINDRAG, HDN_ENDDRAG
  b.notifications<he::list_header::ev::item_changing>(k, {-300});         // HDN_ITEMCHANGINGA
  b.notifications<he::list_header::ev::item_changed>(k, {-301});          // HDN_ITEMCHANGEDA
  b.notifications<he::list_header::ev::item_click>(k, {-302, -303});      // HDN_ITEMCLICKA, HDN_ITEMDBLCLICKA
  b.notifications<he::list_header::ev::divider_dbl_click>(k, {-305});     // HDN_DIVIDERDBLCLICKA
  b.notifications<he::list_header::ev::right_click>(k, {nm_rclick});
  b.bind<list_header, &he::list_header::on_drag>(k);
  b.bind<list_header, &he::list_header::on_item_changing>(k);
  b.bind<list_header, &he::list_header::on_item_changed>(k);
  b.bind<list_header, &he::list_header::on_item_click>(k);
  b.bind<list_header, &he::list_header::on_divider_dbl_click>(k);
  b.bind<list_header, &he::list_header::on_right_click>(k);
}

const orvo::detail::control_registration registration({"sysheader32", nullptr, &orvo::detail::make_control<list_header>}, &tables);

}  // namespace
}  // namespace ctrl
}  // namespace orvo

namespace orvo {
void handle_events::list_header::link_class() { ctrl::list_header::link_class(); }
}  // namespace orvo
