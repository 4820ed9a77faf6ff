#include "prompt/direction_clause.hpp"

namespace wayword {
namespace {

Id get_preposition_id(Preposition preposition) {
  switch (preposition) {
    case Preposition::towards: return "towards";
    case Preposition::the: return "the";
    case Preposition::on: return "on";
    case Preposition::onto: return "onto";
    case Preposition::onthe: return "onthe";
    case Preposition::ontothe: return "ontothe";
    case Preposition::at: break;
  }
  return "at";
}

std::optional<DirectionClause> clause(Id form, std::optional<Preposition> preposition,
                                      const DirectionElement* street = nullptr) {
  if (!preposition) return std::nullopt;
  return {{"nav.clause.DIRECTION." + form + "." + get_preposition_id(*preposition), street}};
}

}  // namespace

std::optional<DirectionClause> choose_direction_clause(const ContentTable& content,
                                                       bool imperative_mode,
                                                       std::string_view language_code) {
  const auto& [street, route, signpost, intersection] = content.names;
  if (intersection && language_code == "ja-JP") {
    return clause("intersection", intersection->preposition_id);
  }

  // "Continue" and "join" need the road as their object; the signpost then comes behind it.
  const bool needs_road = continues(content.purpose) || content.purpose == Purpose::tojoin;
  if (route && signpost && needs_road) return clause("route-signpost", route->preposition_id);
  if (route && !needs_road && content.instruction_class == InstructionClass::highway_turn) {
    return clause("route-signpost", Preposition::towards);
  }
  if (street && signpost && (needs_road || imperative_mode)) {
    return clause("street-signpost", street->preposition_id, &*street);
  }
  if (signpost) return clause("signpost", signpost->preposition_id);
  if (street) return clause("street", street->preposition_id, &*street);
  if (route) return clause("route", route->preposition_id);
  return std::nullopt;
}

}  // namespace wayword
