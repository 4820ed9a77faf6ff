// Takes a locale, a format and a request from its bytes, and checks what holds for any names.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <iostream>
#include <map>

#include "support/requests.hpp"
#include "support/rule_words.hpp"
#include "support/safety.hpp"

namespace wayword::test {
namespace {

// Makes a request out of the fuzzer's bytes, the same one for the same bytes. It holds the bytes
// and the words by reference, so both must outlive it. When the bytes run out, the provider goes
// on giving the lowest value of each range, so even an empty input yields a full request.
class RequestSource {
 public:
  RequestSource(FuzzedDataProvider& bytes, const std::vector<std::string>& rule_words)
      : bytes_(bytes), rule_words_(rule_words) {}

  // Braced initializers are evaluated from left to right, which fixes the field that each byte
  // goes to. The last two flags are negated so that they are true once the bytes run out.
  InputTable request() {
    return {.trigger = pick({"DISTANCE", "ACTION", "IMPERATIVE", "RANGE", "REMINDER",
                             "TRAFFIC_MERGE", "LANE_DECREASE", "SAFETY_CAMERA", ""}),
            .maneuver_count = bytes_.ConsumeIntegralInRange(1, 2),
            .maneuver_1 = maneuver(),
            .maneuver_2 = maneuver(),
            .merge_side = pick({"", "LEFT", "RIGHT"}),
            .lanes_decreased_from_left = bytes_.ConsumeBool(),
            .lanes_decreased_from_right = bytes_.ConsumeBool(),
            .use_ssml = bytes_.ConsumeBool(),
            .use_road_information_for_action_notification = !bytes_.ConsumeBool(),
            .use_signpost_direction_for_action_notification = !bytes_.ConsumeBool()};
  }

  // Has its meaning only after request has made all the texts.
  [[nodiscard]] bool all_utf8() const { return all_utf8_; }

 private:
  std::string pick(std::initializer_list<const char*> texts) {
    // The range includes both ends, and the list must not be empty.
    return texts.begin()[bytes_.ConsumeIntegralInRange<std::size_t>(0, texts.size() - 1)];
  }

  // Any bytes, mixed with the words that the pack's rules look for.
  std::string text() {
    std::string made;
    for (int pieces = bytes_.ConsumeIntegralInRange(0, 7); pieces > 0; --pieces) {
      // With 100 words the number lies between 0 and 150, and from 100 up it stands for random
      // bytes, about one piece in three. With no words at all it is 0 and also gives random bytes.
      const auto word = bytes_.ConsumeIntegralInRange<std::size_t>(0, rule_words_.size() * 3 / 2);
      made += word < rule_words_.size() ? rule_words_[word] : bytes_.ConsumeRandomLengthString(32);
    }
    // Judges the joined text, as pieces that are broken alone can form a valid character together.
    // One bad text settles it for the whole request.
    all_utf8_ = all_utf8_ && is_utf8(made);
    return made;
  }

  double number() {
    // Quarters from 0 to 16383.75, which look like real distances.
    if (!bytes_.ConsumeBool()) return bytes_.ConsumeIntegral<std::uint16_t>() / 4.0;
    double any_bits = 0;
    // Any bit pattern may come out, so also NaN, infinity and negative numbers. If fewer than
    // eight bytes are left, the others stay zero.
    bytes_.ConsumeData(&any_bits, sizeof any_bits);
    return any_bits;
  }

  std::optional<int> count() {
    // -2 means absent and 14 means any int. The values from -1 to 13 stand for themselves and
    // reach just past both ends of the twelve roundabout exits.
    const int value = bytes_.ConsumeIntegralInRange(-2, 14);
    if (value == -2) return std::nullopt;
    return value == 14 ? bytes_.ConsumeIntegral<int>() : value;
  }

  std::optional<Landmark> landmark() {
    if (!bytes_.ConsumeBool()) return std::nullopt;
    return Landmark{number(), count(), number()};
  }

  std::vector<Name> names() {
    if (!bytes_.ConsumeBool()) return {};
    return {{text(), pick({"", "en", "de", "es", "fr", "fi"})}};
  }

  Maneuver maneuver() {
    const auto road_class = [this] { return pick({"URBAN", "HIGHWAY", "URBAN_HIGHWAY", ""}); };
    Maneuver made{
        .id = pick({"JUNCTION", "HEAD_TO", "UTURN", "FERRY", "END", "STOPOVER", "ROUNDABOUT",
                    "EXIT_ROUNDABOUT", "ENTER_HIGHWAY", "CONTINUE_HIGHWAY", "LEAVE_HIGHWAY", ""}),
        .road_class = road_class(),
        .next_road_class = road_class(),
        .turn = pick({"QUITE_LEFT", "KEEP_LEFT", "KEEP_RIGHT", "HEAVY_RIGHT", "NO_TURN", "RETURN"}),
        .dist_to = number(),
        .dist_unit =
            pick({"METERS", "KILOMETER", "KILOMETERS", "MILE", "MILES", "FEET", "YARDS", "RODS"}),
        .dist_to_unit = bytes_.ConsumeBool() ? Numeral(text()) : number(),
        .country_code = pick({"", "JPN"}),
        .left_break = count(),
        .right_break = count(),
        .roundabout_exit_number = count(),
        .side_of_destination = pick({"", "LEFT", "RIGHT", "FRONT"}),
        .natural_guidance = {landmark(), landmark(), landmark()},
        .next_street = names(),
        .next_route = names(),
        .route = names(),
        .signpost_direction = names(),
        .intersection = names(),
        .exit_name = names()};
    for (int lanes = bytes_.ConsumeIntegralInRange(0, 12); lanes > 0; --lanes) {
      made.lane_information.push_back(bytes_.ConsumeIntegralInRange(-1, 2));
    }
    // Taken before the call, because the order in which arguments are evaluated is not fixed, and
    // both this and pick consume bytes.
    const std::string transcription = text();
    set_transcriptions(made, transcription, pick({"en", "DE", "id", ""}));
    return made;
  }

  FuzzedDataProvider& bytes_;
  const std::vector<std::string>& rule_words_;
  bool all_utf8_ = true;
};

void check(FuzzedDataProvider& bytes) {
  const auto locales = VoicePackage::locales();
  const auto locale = locales[bytes.ConsumeIntegralInRange<std::size_t>(0, locales.size() - 1)];
  // Kept between runs, so that the words of a locale are gathered only once in the process.
  static std::map<std::string_view, std::vector<std::string>> words;
  if (!words.contains(locale)) words[locale] = rule_words(locale);

  const char* format = bytes.PickValueInArray({"ssml", "raw", "tts01"});
  RequestSource source(bytes, words[locale]);
  VoicePackage package = load(locale);
  package.voice_settings["tts_output_format"] = format;
  package.input_table = source.request();
  // A refusal is a proper answer to a defective request, so only spoken sentences are checked.
  if (package.get_text_output() != Status::ok) return;

  // With an empty list at throws, so an ok without a sentence ends the run as well.
  const std::string& sentence = package.result_list.at(0);
  if (const auto hazard = find_hazard(sentence, format, source.all_utf8())) {
    std::cerr << *hazard << " in " << locale << ", " << format << ": " << sentence << '\n';
    // The fuzzer notices a finding by the crash and then saves the input that led to it.
    std::abort();
  }
}

}  // namespace
}  // namespace wayword::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider bytes(data, size);
  wayword::test::check(bytes);
  return 0;
}
