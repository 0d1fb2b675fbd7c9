// A baseline of the Node.js benchmark: the cheapest string round trip a Node-API function can
// make. echo(s) copies the units of its string argument to the stack
// (napi_get_value_string_utf16) and returns a new string made from them
// (napi_create_string_utf16); flex takes the same way and declines the name between.
#include <node_api.h>

#include <cstddef>

namespace {

// As many units as flex reads of a name, and the terminator Node-API writes after them.
constexpr std::size_t max_units = 1025 + 1;

napi_value echo(napi_env env, napi_callback_info info) {
  std::size_t argc = 1;
  napi_value string = nullptr;
  char16_t units[max_units];
  std::size_t count = 0;
  napi_value copy = nullptr;
  if (napi_get_cb_info(env, info, &argc, &string, nullptr, nullptr) != napi_ok ||
      napi_get_value_string_utf16(env, string, units, max_units, &count) != napi_ok ||
      napi_create_string_utf16(env, units, count, &copy) != napi_ok) {
    return nullptr;
  }
  return copy;
}

}  // namespace

NAPI_MODULE_INIT() {
  napi_value function = nullptr;
  if (napi_create_function(env, "echo", NAPI_AUTO_LENGTH, echo, nullptr, &function) == napi_ok) {
    napi_set_named_property(env, exports, "echo", function);
  }
  return exports;
}
