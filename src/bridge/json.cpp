#include "bridge/json.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace astrolume::json {
namespace {

/** A recursive-descent reader over one JSON text; any fault makes the whole parse fail. */
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool read_document(Value& out) {
    skip_space();
    if (!read_value(out, 0)) return false;
    skip_space();
    return at_ == text_.size();
  }

 private:
  // Deep enough for any request the bridge script builds, shallow enough for the stack.
  static constexpr int kMaxDepth = 128;

  bool read_value(Value& out, int depth) {
    if (depth > kMaxDepth || at_ >= text_.size()) return false;
    switch (text_[at_]) {
      case '{': return read_object(out, depth);
      case '[': return read_array(out, depth);
      case '"': {
        std::string text;
        if (!read_string(text)) return false;
        out = Value(std::move(text));
        return true;
      }
      case 't': return read_word("true", Value(true), out);
      case 'f': return read_word("false", Value(false), out);
      case 'n': return read_word("null", Value(nullptr), out);
      default: return read_number(out);
    }
  }

  bool read_word(std::string_view word, Value value, Value& out) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    out = std::move(value);
    return true;
  }

  bool read_object(Value& out, int depth) {
    ++at_;
    Object members;
    skip_space();
    if (take('}')) {
      out = Value(std::move(members));
      return true;
    }
    for (;;) {
      skip_space();
      std::string name;
      if (at_ >= text_.size() || text_[at_] != '"' || !read_string(name)) return false;
      skip_space();
      if (!take(':')) return false;
      skip_space();
      Value member;
      if (!read_value(member, depth + 1)) return false;
      members.emplace_back(std::move(name), std::move(member));
      skip_space();
      if (take('}')) break;
      if (!take(',')) return false;
    }
    out = Value(std::move(members));
    return true;
  }

  bool read_array(Value& out, int depth) {
    ++at_;
    Array items;
    skip_space();
    if (take(']')) {
      out = Value(std::move(items));
      return true;
    }
    for (;;) {
      skip_space();
      Value item;
      if (!read_value(item, depth + 1)) return false;
      items.push_back(std::move(item));
      skip_space();
      if (take(']')) break;
      if (!take(',')) return false;
    }
    out = Value(std::move(items));
    return true;
  }

  bool read_number(Value& out) {
    const std::size_t start = at_;
    bool integer = true;
    take('-');
    const std::size_t integral = at_;
    if (!digits()) return false;
    if (text_[integral] == '0' && at_ - integral > 1) return false;  // no leading zeros
    if (take('.')) {
      integer = false;
      if (!digits()) return false;
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      integer = false;
      ++at_;
      if (!take('+')) take('-');
      if (!digits()) return false;
    }
    const std::string literal(text_.substr(start, at_ - start));
    out = Value(Number{std::strtod(literal.c_str(), nullptr), integer});
    return true;
  }

  bool digits() {
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > start;
  }

  bool read_string(std::string& out) {
    ++at_;  // the opening quote
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        out.push_back(c);
        continue;
      }
      if (at_ >= text_.size()) return false;
      switch (text_[at_++]) {
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        case '/': out.push_back('/'); break;
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'u':
          if (!read_escaped_code_point(out)) return false;
          break;
        default: return false;
      }
    }
    return false;
  }

  bool read_hex4(std::uint32_t& unit) {
    if (at_ + 4 > text_.size()) return false;
    const char* begin = text_.data() + at_;
    const auto [end, error] = std::from_chars(begin, begin + 4, unit, 16);
    if (error != std::errc() || end != begin + 4) return false;
    at_ += 4;
    return true;
  }

  bool read_escaped_code_point(std::string& out) {
    std::uint32_t unit = 0;
    if (!read_hex4(unit)) return false;
    std::uint32_t code_point = unit;
    if (unit >= 0xD800 && unit <= 0xDBFF && text_.substr(at_, 2) == "\\u") {
      const std::size_t rewind = at_;
      at_ += 2;
      std::uint32_t low = 0;
      if (!read_hex4(low)) return false;
      if (low >= 0xDC00 && low <= 0xDFFF) {
        code_point = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
      } else {
        at_ = rewind;
      }
    }
    if (code_point >= 0xD800 && code_point <= 0xDFFF) code_point = 0xFFFD;  // a lone surrogate
    append_utf8(out, code_point);
    return true;
  }

  static void append_utf8(std::string& out, std::uint32_t code_point) {
    if (code_point < 0x80) {
      out.push_back(static_cast<char>(code_point));
    } else if (code_point < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (code_point >> 6)));
      out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
    } else if (code_point < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (code_point >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (code_point >> 18)));
      out.push_back(static_cast<char>(0x80 | ((code_point >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
    }
  }

  bool take(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  void skip_space() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

void write_string(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out.push_back(kHex[(c >> 4) & 0xF]);
          out.push_back(kHex[c & 0xF]);
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
}

void write_value(std::string& out, const Value& value) {
  if (value.is_null()) {
    out += "null";
  } else if (const bool* flag = value.as<bool>()) {
    out += *flag ? "true" : "false";
  } else if (const Number* number = value.as<Number>()) {
    // JSON has no text for infinities or NaN; a host result never holds one, but stay valid.
    out += std::isfinite(number->value) ? format_number(number->value) : "null";
  } else if (const std::string* text = value.as<std::string>()) {
    write_string(out, *text);
  } else if (const Array* items = value.as<Array>()) {
    out.push_back('[');
    for (std::size_t i = 0; i < items->size(); ++i) {
      if (i > 0) out.push_back(',');
      write_value(out, (*items)[i]);
    }
    out.push_back(']');
  } else if (const Object* members = value.as<Object>()) {
    out.push_back('{');
    for (std::size_t i = 0; i < members->size(); ++i) {
      if (i > 0) out.push_back(',');
      write_string(out, (*members)[i].first);
      out.push_back(':');
      write_value(out, (*members)[i].second);
    }
    out.push_back('}');
  }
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

ParseResult parse(std::string_view text) {
  ParseResult result;
  result.ok = Reader(text).read_document(result.value);
  if (!result.ok) result.value = Value();
  return result;
}

std::string serialize(const Value& value) {
  std::string out;
  write_value(out, value);
  return out;
}

std::string format_number(double number) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace astrolume::json
