/*
 * Looks for damage that a name could do to a finished sentence. find_hazard() runs its checks in
 * order and gives the first problem: encoding, then control bytes, then SSML structure. For tts01
 * it first takes out the well-formed markup, so that an escape byte still left belongs to
 * something broken.
 */
#include "support/safety.hpp"

#include <iconv.h>
#include <libxml/parser.h>

#include <algorithm>
#include <memory>

#include "text/ascii.hpp"
#include "text/pattern.hpp"

namespace wayword::test {
namespace {

// A name's markup is whole, in order, and holds nothing that ends its quotes.
void remove_marked_names(std::string& sentence) {
  // Pauses and voice switches go first, because the pattern below allows no escape byte inside the
  // name or its transcription.
  remove_all(sentence, "\033\\toi=orth\\\033\\pause=30\\\033\\toi=nts\\");
  replace_all(sentence, "\033\\lang=%u%u%u\\"_pattern, "");
  replace_all(sentence,
              "\033\\tn=address\\\033\\toi=nts:\"([^\033\"\\]*)\"\\([^\033]*)"
              "\033\\toi=orth\\\033\\tn=normal\\"_pattern,
              "%1%2");
}

// Text is allowed at each level. The recursion passes `inner` on as the element and leaves the
// next one empty, which no element is called, so "lang" may hold "phoneme" and "phoneme" only
// text. Comments and other nodes fail.
bool holds_only(const xmlNode& parent, std::string_view element, std::string_view inner = {}) {
  for (const xmlNode* node = parent.children; node != nullptr; node = node->next) {
    if (node->type == XML_TEXT_NODE) continue;
    if (node->type != XML_ELEMENT_NODE) return false;
    if (reinterpret_cast<const char*>(node->name) != element || !holds_only(*node, inner)) {
      return false;
    }
  }
  return true;
}

bool is_ssml(std::string sentence) {
  // XML needs a single root element, which a sentence outside <speak> lacks.
  if (!sentence.starts_with("<speak>")) sentence = concat({"<speak>", sentence, "</speak>"});
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlReadMemory(sentence.data(), static_cast<int>(sentence.size()), nullptr, "UTF-8",
                    XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NONET),
      xmlFreeDoc);
  // The document is null if the parser found the text malformed.
  return document && holds_only(*xmlDocGetRootElement(document.get()), "lang", "phoneme");
}

}  // namespace

bool is_utf8(std::string_view text) {
  // One converter serves all calls, so they must not overlap. Naming the byte order keeps a byte
  // order mark out of the output.
  static const std::unique_ptr<void, decltype(&iconv_close)> converter(
      iconv_open("UTF-32LE", "UTF-8"), iconv_close);
  std::string source(text);
  // Enough for any input: a character takes at least one byte in UTF-8 and four in UTF-32, so 3
  // bytes need at most 12.
  std::string target(4 * text.size(), '\0');
  char* in = source.data();
  char* out = target.data();
  std::size_t in_left = source.size();
  std::size_t out_left = target.size();
  iconv(converter.get(), &in, &in_left, &out, &out_left);
  // The conversion stops at the first invalid or cut-off sequence and leaves its bytes unread.
  return in_left == 0;
}

std::optional<std::string_view> find_hazard(std::string sentence, std::string_view format,
                                            bool names_are_utf8) {
  if (names_are_utf8 && !is_utf8(sentence)) return "not UTF-8";
  if (format == "tts01") remove_marked_names(sentence);
  if (std::ranges::any_of(sentence, is_control)) return "a stray control byte";
  if (names_are_utf8 && format == "ssml" && !is_ssml(sentence)) return "malformed SSML";
  return std::nullopt;
}

}  // namespace wayword::test
