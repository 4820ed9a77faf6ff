#pragma once

#include <iosfwd>

#include "platform/output_format.hpp"
#include "translations/language_pack.hpp"

namespace wayword {

// Who speaks, and to which kind of speech engine.
struct Voice {
  const LanguagePack& pack;
  OutputFormat format = OutputFormat::ssml;
  std::ostream* sentence_log = nullptr;
};

}  // namespace wayword
