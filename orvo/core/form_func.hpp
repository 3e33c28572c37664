// The notification table of generated form code. A generated form fills, per control,
//   type_to_event_coll& notif = m_notifications[control];            // control: a wnd member
//   notif[typeid(button::ev::clicked)] =
//       form_func_ptr(new orvo::form_func<Form, button::ev::clicked, ok_>(this, &Form::on_clicked));
// and the form's catch-all handling (orvo::form) calls the entry of the control that is the
// target of a reflected child event, for the event's dynamic type, with the event and a
// default-constructed tag.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "orvo/base/wnd.hpp"
#include "orvo/events/event_base.hpp"

namespace orvo {

struct form_func_base {
  virtual ~form_func_base() = default;
  virtual void call(ev::base& event) = 0;
};

template <class Form, class Event, class Tag>
struct form_func : form_func_base {
  using func = void (Form::*)(Event&, Tag);
  form_func(Form* f, func m) : form(f), member(m) {}
  void call(ev::base& event) override { (form->*member)(dynamic_cast<Event&>(event), Tag()); }

  Form* form;
  func member;
};

using form_func_ptr = std::shared_ptr<form_func_base>;
using type_to_event_coll = std::map<std::type_index, form_func_ptr>;
using notification_table = std::map<wnd<window_top>, type_to_event_coll>;

}  // namespace orvo
