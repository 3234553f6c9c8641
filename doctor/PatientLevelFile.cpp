/*
 * Turns the XML text of the level file into a checked PatientLevel, or into a fault with an empty
 * level. ReadLevel parses the text, finds the patient's level node and passes it to a LevelReader,
 * which reads one list element at a time and remembers a fault. The first broken rule ends the
 * reading, so one refusal logs one line. Checks across the lists come last, once each list is
 * known to hold non-negative integers.
 */
#include "doctor/PatientLevelFile.h"

#include <numeric>
#include <optional>

#include <pugixml.hpp>

#include "engine/platform/Debug.h"
#include "engine/platform/NumberText.h"

namespace doctor {

namespace {

constexpr std::string_view kFileName = "Levels";

// "3,0,5" as integers; an empty text is an empty list.
std::optional<std::vector<int>> ParseList(std::string_view text) {
    // An empty vector is a valid result, distinct from nullopt, which stands for an entry that is
    // not a number.
    std::vector<int> values;
    if (engine::TrimWhiteSpace(text).empty()) return values;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        // For "3,0,5" start goes 0, 2, 4 and the pieces are "3", "0" and "5". At the last piece
        // comma is npos, and substr cuts the oversized count down to the rest of the text.
        const std::optional<int> value = engine::ParseDecimalInt(text.substr(start, comma - start));
        if (!value) return std::nullopt;
        values.push_back(*value);
        if (comma == std::string_view::npos) return values;
        start = comma + 1;
    }
}

// The returned node is only a handle into document, so the caller must keep the document alive for
// as long as it uses the node.
std::optional<pugi::xml_node> ParseRoot(pugi::xml_document& document, std::string_view text) {
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    const pugi::xml_node root = document.child("xml");
    if (!parsed || !root) {
        engine::Debug::LogError(engine::Concat(kFileName, ": not a level file (",
                                               parsed ? "no root element \"xml\"" : parsed.description(), ")"));
        return std::nullopt;
    }
    return root;
}

bool HasNegative(const std::vector<int>& values) {
    for (int value : values)
        if (value < 0) return true;
    return false;
}

// Reads the elements of one level node and keeps the fault that refused it, so that ReadLevel can
// stop at a failure and still return the reason.
class LevelReader {
public:
    LevelReader(pugi::xml_node node, std::string name) : node_(node), name_(std::move(name)) {}

    // Gives nullopt only after Refuse has logged and stored the reason, so a caller that gets
    // nullopt can go straight to Result.
    std::optional<std::vector<int>> List(const char* element) {
        const pugi::xml_node child = node_.child(element);
        if (!child) return Refuse(PatientLevelFault::MissingElement, engine::Concat("no element ", element));
        std::optional<std::vector<int>> values = ParseList(child.text().get());
        if (!values)
            return Refuse(PatientLevelFault::NotANumber,
                          engine::Concat(element, " \"", child.text().get(), "\" is not a list of decimal integers"));
        if (HasNegative(*values))
            return Refuse(PatientLevelFault::NegativeCount, engine::Concat(element, " holds a negative number"));
        return values;
    }

    // Returns nullopt so that List can log, record and give up in a single return statement;
    // ReadLevel calls it for the recorded fault and ignores the value.
    std::nullopt_t Refuse(PatientLevelFault fault, std::string_view what) {
        engine::Debug::LogError(engine::Concat(kFileName, " ", name_, ": ", what));
        fault_ = fault;
        return std::nullopt;
    }

    // A recorded fault discards whatever was read so far, so a half-filled level does not reach
    // the caller.
    PatientLevelReading Result(PatientLevel level) const {
        if (fault_ != PatientLevelFault::None) return {fault_, {}};
        return {PatientLevelFault::None, std::move(level)};
    }
    bool failed() const { return fault_ != PatientLevelFault::None; }

private:
    pugi::xml_node node_;
    std::string name_;
    PatientLevelFault fault_ = PatientLevelFault::None;
};

}  // namespace

std::vector<std::string> PatientLevelFile::LevelIds(std::string_view text) {
    pugi::xml_document document;
    const std::optional<pugi::xml_node> root = ParseRoot(document, text);
    std::vector<std::string> ids;
    if (!root) return ids;
    // A level without an id attribute still adds an entry, an empty string, because pugixml
    // returns empty text for a missing attribute.
    for (pugi::xml_node level : root->children("level")) ids.emplace_back(level.attribute("id").value());
    return ids;
}

PatientLevelReading PatientLevelFile::ReadLevel(std::string_view text, int patientIndex, int itemCount) {
    pugi::xml_document document;
    const std::optional<pugi::xml_node> root = ParseRoot(document, text);
    if (!root) return {PatientLevelFault::NotXml, {}};

    // The id is compared as text: patient 0 is "1", never "01".
    const std::string id = engine::Concat(patientIndex + 1);
    pugi::xml_node node;
    for (pugi::xml_node level : root->children("level"))
        if (id == level.attribute("id").value()) {
            // The first match wins; a later level with the same id is not looked at.
            node = level;
            break;
        }
    const std::string name = engine::Concat("patient ", id);
    if (!node) {
        engine::Debug::LogError(engine::Concat(kFileName, ": no level with id \"", id, "\""));
        return {PatientLevelFault::NoSuchLevel, {}};
    }

    LevelReader reader(node, name);
    PatientLevel level;
    const std::optional<std::vector<int>> phases = reader.List("numberOfPhases");
    // An empty element parses to an empty list and is refused here too, which makes the front()
    // below valid. When phases is nullopt, List has already recorded the fault.
    if (phases && phases->size() != 1)
        reader.Refuse(PatientLevelFault::NotANumber, "numberOfPhases is not one decimal integer");
    if (reader.failed()) return reader.Result({});
    level.numberOfPhases = phases->front();

    // Each element name is paired with the field it fills, and the elements are read in this
    // order, so the first bad one decides the fault.
    for (const auto& [element, list] :
         {std::pair{"itemsPerPhase", &level.itemsPerPhase}, std::pair{"itemsList", &level.itemsList},
          std::pair{"itemDependsOnThisItemList", &level.itemDependsOnThisItemList},
          std::pair{"itemThatNeedsToBeDoneBeforeThisOne", &level.itemThatNeedsToBeDoneBeforeThisOne}}) {
        std::optional<std::vector<int>> values = reader.List(element);
        if (!values) return reader.Result({});
        *list = std::move(*values);
    }

    // The order of these checks matters: the sum runs over the first numberOfPhases counts and
    // would read past the end if the list were shorter. With 3 phases and counts 2,1,0 the sum is
    // 3, so an itemsList of 3,0,5 is just long enough. The sum is a long long because large counts
    // could overflow an int.
    if (static_cast<int>(level.itemsPerPhase.size()) < level.numberOfPhases)
        reader.Refuse(PatientLevelFault::TooFewPhaseCounts,
                      engine::Concat("itemsPerPhase has ", level.itemsPerPhase.size(), " entries for ",
                                     level.numberOfPhases, " phases"));
    else if (const long long needed =
                 std::accumulate(level.itemsPerPhase.begin(), level.itemsPerPhase.begin() + level.numberOfPhases, 0LL);
             needed > static_cast<long long>(level.itemsList.size()))
        reader.Refuse(
            PatientLevelFault::TooFewItems,
            engine::Concat("the phases use ", needed, " instruments but itemsList has ", level.itemsList.size()));
    else if (level.itemDependsOnThisItemList.size() < level.itemsList.size() ||
             level.itemThatNeedsToBeDoneBeforeThisOne.size() < level.itemsList.size())
        reader.Refuse(PatientLevelFault::ShortKeptList, "a dependency list is shorter than itemsList");
    else
        for (int item : level.itemsList)
            if (item >= itemCount) {
                // The lower bound needs no test, since List has refused negative numbers. Entries
                // beyond those the phases use are checked as well, and the first bad one ends the
                // loop.
                reader.Refuse(PatientLevelFault::UnknownItem,
                              engine::Concat("instrument ", item, " is not one of the ", itemCount, " in the scene"));
                break;
            }
    return reader.Result(std::move(level));
}

}  // namespace doctor
