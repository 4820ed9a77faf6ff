/*
 * Builds the descriptor from the package's skin and its current voice settings. The keys come out
 * in the order written here, because ordered_json keeps it where the plain json type would sort
 * them.
 */
#include "describe.hpp"

#include <nlohmann/json.hpp>

namespace wayword::cli {

std::string describe(const VoicePackage& package) {
  using Json = nlohmann::ordered_json;
  const Skin& skin = package.skin();
  // A braced list becomes an object only if each element is a pair that starts with a text.
  const Json descriptor = {
      {"language", skin.language},
      {"language_id", skin.language_id},
      {"language_loc", skin.language_loc},
      {"main_attribute_array",
       {{"LocalizedType", skin.main_attribute_array.LocalizedType},
        {"language_code", skin.main_attribute_array.language_code},
        {"ngLangCode", skin.main_attribute_array.ngLangCode}}},
      {"marc_code", skin.marc_code},
      {"speed_camera", skin.speed_camera},
      {"speed_warner", skin.speed_warner},
      {"config_file", skin.config_file},
      {"description", skin.description},
      {"feature_list", skin.feature_list},
      {"id", skin.id},
      {"output_type", skin.output_type},
      {"voice_settings", package.voice_settings},
      {"_package_settings", Json::object()},
  };
  // Indents by two spaces, and throws if a text is not valid UTF-8.
  return descriptor.dump(2);
}

}  // namespace wayword::cli
