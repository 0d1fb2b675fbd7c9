// A baseline of the Node.js benchmark: the cheapest string round trip through V8's own API, which
// the module used before Node-API. echo(s) copies the units of its string argument to the stack
// (String::Write) and returns a new string made from them (String::NewFromTwoByte). It builds
// against the headers of Node.js 20 and 22 only: later V8 needs C++20 and lacks String::Write.
#include <node.h>

#include <cstdint>

namespace nolva_flex {
namespace {

using v8::Context;
using v8::Function;
using v8::FunctionCallbackInfo;
using v8::FunctionTemplate;
using v8::HandleScope;
using v8::Isolate;
using v8::Local;
using v8::NewStringType;
using v8::Object;
using v8::String;
using v8::Value;

// As many units as flex reads of a name.
constexpr int max_units = 1025;

void Echo(const FunctionCallbackInfo<Value>& info) {
  if (!info[0]->IsString()) return;
  Isolate* const isolate = info.GetIsolate();
  uint16_t units[max_units];
  const int count =
      info[0].As<String>()->Write(isolate, units, 0, max_units, String::NO_NULL_TERMINATION);
  Local<String> copy;
  if (String::NewFromTwoByte(isolate, units, NewStringType::kNormal, count).ToLocal(&copy)) {
    info.GetReturnValue().Set(copy);
  }
}

}  // namespace

void InitEcho(Local<Object> exports, Local<Value> /*module*/, void* /*priv*/) {
  Isolate* const isolate = Isolate::GetCurrent();
  const HandleScope scope(isolate);
  const Local<Context> context = isolate->GetCurrentContext();
  Local<Function> function;
  Local<String> name;
  if (!FunctionTemplate::New(isolate, Echo)->GetFunction(context).ToLocal(&function) ||
      !String::NewFromUtf8(isolate, "echo").ToLocal(&name)) {
    return;
  }
  function->SetName(name);
  exports->Set(context, name, function).FromMaybe(false);
}

}  // namespace nolva_flex

NODE_MODULE(nolva_flex_bench_v8_echo, nolva_flex::InitEcho)
