#include "formgen/codegen/reserved_names.hpp"

#include "formgen/codegen/control_kinds.hpp"
#include "formgen/codegen/name_table.hpp"

#include <iterator>

namespace formgen {
namespace {

// C++ keywords (up to C++20) and alternative tokens.
const char* const keywords[] = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
    "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept",
    "const", "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await",
    "co_return", "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast",
    "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto",
    "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register",
    "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
    "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local",
    "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using",
    "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
};

// Names the generated code uses inside the form class: a member of the same name would hide
// them there (wnd_cast<button> would read the member), or clash with the dialog constant the
// library reads from every form class.
const char* const generated_code_names[] = {
    "wnd", "wnd_cast", "child_by_id", "m_notifications", "type_to_event_coll", "form_func_ptr",
    "notif", "dialog_id",
};

// The handlers the generated class declares, on_ + every event of every control class of the
// shipped event table: a member of that name would clash with the member functions.
const char* const handler_names[] = {
    "on_change", "on_click", "on_clicked", "on_column_click", "on_divider_dbl_click",
    "on_drag", "on_drop_down", "on_edit_change", "on_edit_update", "on_focus",
    "on_focus_change", "on_hot_track", "on_item_changed", "on_item_changing", "on_item_click",
    "on_item_expanded", "on_item_expanding", "on_max_text", "on_right_click", "on_sel_cancel",
    "on_sel_change", "on_sel_changed", "on_sel_changing", "on_single_expand", "on_start",
    "on_state_changed", "on_stop", "on_update",
};

// Lower-case object-like macros of MinGW-w64's <windows.h> and <commctrl.h> (32 and 64 bits,
// with and without WIN32_LEAN_AND_MEAN, UNICODE), the compiler's own macros left out; the
// numbered control names of <dlgs.h> (chx1, edt1, stc32, ...) are matched by their pattern.
// A member of such a name would be replaced by the macro's expansion. The test
// reserved_names.hold_every_lower_case_object_like_macro_of_the_windows_headers derives the
// list afresh from the installed headers.
const char* const platform_macros[] = {
    "__argc", "__argv", "__deref", "__deref_opt_out", "__deref_out", "__deref_out_opt",
    "__encoded_pointer", "__except1", "__fallthrough", "__forceinline", "__in_opt", "__inout",
    "__inout_opt", "__int16", "__int32", "__int3264", "__int64", "__int8",
    "__internal_kernel_driver", "__intptr_t_defined", "__kernel_code", "__kernel_driver",
    "__mb_cur_max", "__mingw_attribute_artificial", "__mingw_bos_ovr", "__mingw_ovr",
    "__mingw_static_ovr", "__msxml_h__", "__nothrow", "__oaidl_h__", "__objidl_h__",
    "__objidlbase_h__", "__oleidl_h__", "__out_opt", "__propidl_h__", "__ptr32", "__ptr64",
    "__refparam", "__restrict_arr", "__servprov_h__", "__specstrings", "__uintptr_t_defined",
    "__unaligned", "__unknwn_h__", "__unknwnbase_h__", "__urlmon_h__", "__user_code",
    "__user_driver", "__va_list__", "__w64", "__wargv", "__wtypes_h__", "__wtypesbase_h__",
    "_doserrno", "_environ", "_fmode", "_huge", "_inline", "_kand_mask16", "_kandn_mask16",
    "_knot_mask16", "_kor_mask16", "_kxnor_mask16", "_kxor_mask16", "_loadds",
    "_mm512_undefined", "_mm512_undefined_si512", "_osplatform", "_osver", "_pctype",
    "_pgmptr", "_pwctype", "_threadid", "_wctype", "_wenviron", "_winmajor", "_winminor",
    "_winver", "_wpgmptr", "abnormal_termination", "cdecl", "environ", "errno",
    "exception_code", "exception_info", "far", "finitef", "h_addr", "h_errno", "hyper",
    "interface", "isascii", "iscsym", "iscsymf", "isnanf", "lstrcat", "lstrcmp", "lstrcmpi",
    "lstrcpy", "lstrcpyn", "lstrlen", "midl_user_allocate", "midl_user_free", "near",
    "onexit_t", "pascal", "rpc_binding_handle_t", "rpc_binding_vector_t", "s_addr", "s_host",
    "s_imp", "s_impno", "s_lh", "s_net", "strcasecmp", "strncasecmp", "sys_errlist",
    "sys_nerr", "toascii", "ua_lstrcmp", "ua_lstrcmpi", "ua_lstrlen", "ua_tcscpy", "ua_wcschr",
    "ua_wcscpy", "ua_wcsicmp", "ua_wcslen", "ua_wcsrchr", "uuid_t", "uuid_vector_t", "wcswcs",
    "wsprintf", "wvsprintf",
    // <stdio.h>, <errno.h>: often in scope beside <windows.h>
    "stdin", "stdout", "stderr",
};

// Lower-case function-like macros of the same headers whose names do not begin with an
// underscore (those are the implementation's at namespace scope, where the form class is
// brought out). A member is never followed by "(", so they leave members alone; a form class
// is, in its constructor's declaration and definition, where the macro would be expanded. The
// test reserved_names.keep_form_classes_clear_of_every_lower_case_function_like_macro_of_the_
// windows_headers derives the list afresh.
const char* const platform_function_macros[] = {
    "alloca", "boolean_array_from_ndr", "boolean_from_ndr", "byte_array_from_ndr", "byte_from_ndr",
    "offsetof", "small_array_from_ndr", "small_from_ndr", "small_from_ndr_temp", "timerclear",
    "timercmp", "timerisset", "va_arg", "va_copy", "va_end", "va_start",
};

// <dlgs.h> defines chx1, edt1, lst1, psh1, stc1, ... as numbers.
bool is_dialog_template_macro(std::string_view name) {
    static constexpr std::string_view prefixes[] = {"chx", "cmb", "ctl", "edt", "frm", "grp", "ico",
                                                    "lst", "psh", "rad", "rct", "scr", "stc"};
    if (name.size() < 4) return false;
    for (std::size_t i = 3; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    for (const std::string_view prefix : prefixes)
        if (name.compare(0, 3, prefix) == 0) return true;
    return false;
}

// The fixed names of reserved_names(), hashed for lookups by view.
const detail::name_table& reserved_table() {
    static const detail::name_table table = [] {
        const std::vector<std::string>& classes = generator_class_names();
        detail::name_table names(std::size(keywords) + std::size(generated_code_names) + std::size(handler_names) +
                                 std::size(platform_macros) + classes.size());
        for (const char* name : keywords) names.insert(name);
        for (const char* name : generated_code_names) names.insert(name);
        for (const char* name : handler_names) names.insert(name);
        for (const char* name : platform_macros) names.insert(name);
        for (const std::string& name : classes) names.insert(name);   // a static vector: the views stay valid
        return names;
    }();
    return table;
}

}  // namespace

const std::set<std::string>& reserved_names() {
    static const std::set<std::string> names = [] {
        std::set<std::string> all;
        for (const char* name : keywords) all.insert(name);
        for (const char* name : generated_code_names) all.insert(name);
        for (const char* name : handler_names) all.insert(name);
        for (const char* name : platform_macros) all.insert(name);
        for (const std::string& name : generator_class_names()) all.insert(name);
        return all;
    }();
    return names;
}

bool is_reserved_name(std::string_view name) {
    return reserved_table().contains(name) || is_dialog_template_macro(name);
}

bool is_reserved_name(std::string_view name, std::uint64_t hash) {
    return reserved_table().contains(name, hash) || is_dialog_template_macro(name);
}

bool is_platform_function_macro(std::string_view name) {
    for (const char* macro : platform_function_macros)
        if (name == macro) return true;
    return false;
}

}  // namespace formgen
