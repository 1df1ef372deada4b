#include "bridge/json.hpp"

#include <json-glib/json-glib.h>

#include <cctype>
#include <cmath>

#include "bridge/strict_json.hpp"
#include "platform/glib.hpp"

// JSON-GLib reads and writes the text; json::Value stays the bridge's own in-memory value,
// because it keeps what JsonNode does not: whether a number was written as an integer.
// JSON-GLib reads and writes numbers the same in every locale (a test holds it to that
// under a decimal comma).

namespace astrolume::json {
namespace {

using NodePtr = Owned<JsonNode, json_node_unref>;
using NameList = Owned<GList, g_list_free>;

Value value_of(JsonNode* node);

Value scalar_of(JsonNode* node) {
  const GType type = json_node_get_value_type(node);
  if (type == G_TYPE_INT64) return Number{static_cast<double>(json_node_get_int(node)), true};
  if (type == G_TYPE_DOUBLE) return Number{json_node_get_double(node), false};
  if (type == G_TYPE_BOOLEAN) return json_node_get_boolean(node) != FALSE;
  return json_node_get_string(node);
}

Value array_of(JsonArray* array) {
  Array items;
  const guint length = json_array_get_length(array);
  items.reserve(length);
  for (guint i = 0; i < length; ++i) items.push_back(value_of(json_array_get_element(array, i)));
  return items;
}

Value object_of(JsonObject* object) {
  Object members;
  const NameList names(json_object_get_members(object));  // in the order they were written
  for (GList* name = names.get(); name; name = name->next) {
    const auto* text = static_cast<const char*>(name->data);
    members.emplace_back(text, value_of(json_object_get_member(object, text)));
  }
  return members;
}

// Recursion is bounded: strict_json_text refused anything nested deeper than kMaxNesting.
Value value_of(JsonNode* node) {
  switch (JSON_NODE_TYPE(node)) {
    case JSON_NODE_VALUE: return scalar_of(node);
    case JSON_NODE_ARRAY: return array_of(json_node_get_array(node));
    case JSON_NODE_OBJECT: return object_of(json_node_get_object(node));
    case JSON_NODE_NULL: break;
  }
  return nullptr;
}

NodePtr node_of(const Value& value);

// JSON has no text for infinities and NaN. JSON-GLib 1.6 also writes a whole number in
// exponent form as invalid JSON ("1e+21.0"), so whole numbers go out as 64-bit integers
// (which also reads "3" rather than "3.0"), and those beyond that range, far beyond
// anything a command answers, go out as null like the infinities.
NodePtr number_node(double number) {
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  JsonNode* node = json_node_alloc();
  if (!std::isfinite(number)) return NodePtr(json_node_init_null(node));
  if (number != std::trunc(number)) return NodePtr(json_node_init_double(node, number));
  if (number < -kLimit || number >= kLimit) return NodePtr(json_node_init_null(node));
  return NodePtr(json_node_init_int(node, static_cast<gint64>(number)));
}

NodePtr array_node(const Array& items) {
  JsonArray* array = json_array_sized_new(static_cast<guint>(items.size()));
  for (const Value& item : items) json_array_add_element(array, node_of(item).release());
  NodePtr node(json_node_init(json_node_alloc(), JSON_NODE_ARRAY));
  json_node_take_array(node.get(), array);
  return node;
}

NodePtr object_node(const Object& members) {
  JsonObject* object = json_object_new();
  for (const auto& [name, member] : members) json_object_set_member(object, name.c_str(), node_of(member).release());
  NodePtr node(json_node_init(json_node_alloc(), JSON_NODE_OBJECT));
  json_node_take_object(node.get(), object);
  return node;
}

NodePtr node_of(const Value& value) {
  if (const bool* flag = value.as<bool>()) return NodePtr(json_node_init_boolean(json_node_alloc(), *flag));
  if (const Number* number = value.as<Number>()) return number_node(number->value);
  // JSON-GLib keeps C strings: a NUL ends the text. Nothing the bridge writes holds one.
  if (const std::string* text = value.as<std::string>()) return NodePtr(json_node_init_string(json_node_alloc(), text->c_str()));
  if (const Array* items = value.as<Array>()) return array_node(*items);
  if (const Object* members = value.as<Object>()) return object_node(*members);
  return NodePtr(json_node_init_null(json_node_alloc()));
}

// JSON-GLib 1.6 writes two things that are not JSON. It marks a fraction by appending
// ".0" to a number written without a point, even after an exponent: -2e-8 goes out as
// "-2e-08.0"; outside strings, a point straight after an exponent's digits can only be
// that mark, so it is dropped. And it leaves some control characters (U+001F) raw
// inside strings, where JSON wants them escaped; they are written as \u00XX.
std::string as_strict_json(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool in_string = false;
  bool escaped = false;
  bool in_exponent = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      } else if (static_cast<unsigned char>(c) < 0x20) {
        static constexpr char hex[] = "0123456789abcdef";
        out += "\\u00";
        out += hex[(c >> 4) & 0xF];
        out += hex[c & 0xF];
        continue;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == 'e' || c == 'E') {
      in_exponent = !out.empty() && std::isdigit(static_cast<unsigned char>(out.back()));
    } else if (in_exponent && c == '.' && i + 1 < text.size() && text[i + 1] == '0') {
      ++i;
      in_exponent = false;
      continue;
    } else if (!std::isdigit(static_cast<unsigned char>(c)) && c != '+' && c != '-') {
      in_exponent = false;
    }
    out += c;
  }
  return out;
}

}  // namespace

const Value* Value::member(std::string_view name) const {
  const Object* members = as<Object>();
  if (!members) return nullptr;
  for (const auto& [member_name, member] : *members) {
    if (member_name == name) return &member;
  }
  return nullptr;
}

Result<Value> parse(std::string_view text) {
  const Result<std::string> strict = strict_json_text(text);
  if (!strict) return strict.error();
  const GObjectPtr<JsonParser> parser(json_parser_new_immutable());
  GErrorSlot error;
  if (!json_parser_load_from_data(parser.get(), strict->data(), static_cast<gssize>(strict->size()), error.out())) {
    return Error{error.message_or("unreadable JSON")};
  }
  JsonNode* root = json_parser_get_root(parser.get());  // owned by the parser
  if (!root) return Error{"no JSON value in an empty text"};
  return value_of(root);
}

std::string serialize(const Value& value) {
  const NodePtr root = node_of(value);
  const GCharPtr text(json_to_string(root.get(), FALSE));
  return as_strict_json(text.get());
}

}  // namespace astrolume::json
