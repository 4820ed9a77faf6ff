/*
 * Shows the whole round of a host: load a package, fill in its request, ask for the text and read
 * the sentence from the package's result list.
 */
#include <iostream>
#include <wayword/voice_package.hpp>

int main() {
  auto package = wayword::VoicePackage::load("en-GB");
  if (!package) return 1;

  package->input_table = {
      .trigger = "DISTANCE",
      .maneuver_count = 1,
      .maneuver_1 = wayword::Maneuver{.id = "JUNCTION",
                                      .road_class = "URBAN",
                                      .turn = "QUITE_LEFT",
                                      .dist_to = 300,
                                      .dist_unit = "METERS",
                                      .dist_to_unit = 300,
                                      .next_street = {{"Baker St", "en"}}},
  };
  // The sentence is read only after ok, since front needs a list that is not empty.
  if (const auto status = package->get_text_output(); status != wayword::Status::ok) {
    std::cerr << to_string(status) << '\n';
    return 1;
  }
  std::cout << package->result_list.front() << '\n';
}
