/*
 * Finds the function for a script line's first word in a table and lets it take its own arguments
 * from the ScriptLine, in the order they are written. The functions act on the game through
 * Driver, look at the screen through ScreenReader, or treat the player's record as JSON. The
 * expect commands print nothing when they hold and fail with what was found when they don't.
 */
#include "drive/Commands.h"

#include "drive/PlainPlayer.h"
#include "drive/ScreenReader.h"
#include "engine/core/Input.h"
#include "engine/core/Json.h"
#include "engine/core/Screen.h"
#include "engine/ui/ClickBlocker.h"
#include "game/record/UserData.h"
#include "game/ui/UIManager.h"
#include "game/utility/Format.h"
#include "game/utility/StringExtensions.h"

#include <nlohmann/json.hpp>

namespace velmora {
namespace {

/// Members compare whatever their order.
using Value = nlohmann::json;

// A line break inside a text is printed as a backslash and an n, so that each entry stays on one
// line of output.
void PrintLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        fmt::print("{}\n", StringExtensions::Replace(line, "\n", "\\n"));
}

void PrintControls(Driver&, ScriptLine&) {
    for (const ScreenReader::Control& control : ScreenReader::Controls())
        if (control.obstacle.empty() && !control.object->GetComponent<ClickBlocker>())
            fmt::print("{}\n", ScreenReader::NameOf(control.object));
}

/// Where a control is on the screen, in pixels from the top left, for tools that point at a real window.
void PrintPlace(Driver& game, ScriptLine& line) {
    const Vec2 centre = game.Locate(line.Word("the control"));
    // The driver's pixels count up from the bottom, so y is turned over: at a height of 960, a
    // centre at y 200 prints as 760.
    fmt::print("{} {}\n", RoundToInt(centre.x), RoundToInt(static_cast<float>(Screen::Height()) - centre.y));
}

void WaitForWindow(Driver& game, ScriptLine& line) {
    // Read before the call, because C++ leaves the order of evaluating arguments open and each
    // read takes the next part of the line.
    const std::string window = line.Word("the window");
    game.WaitFor(window, line.Seconds(60));
}

void DragPointer(Driver& game, ScriptLine& line) {
    const Vec2 from = line.Point();
    const Vec2 to = line.Point();
    game.Drag(from, to, line.Seconds(0.3f));
}

void PressKey(Driver& game, ScriptLine& line) {
    static const std::map<std::string, Key> keys{
        {"backspace", Key::Backspace}, {"enter", Key::Enter}, {"escape", Key::Escape}};
    const std::string name = line.Word("the key");
    if (!keys.contains(name))
        Fail("the keys are {}", Join(", ", keys | std::views::keys));
    Input::FeedKey(keys.at(name));
    game.RunFrames();
}

void OpenWindow(Driver& game, ScriptLine& line) {
    UIManager::Instance->OpenUI(line.Word("the window"));
    game.RunFrames();
}

// Judges the screen as it is, without running a frame; a script that expects a window to come has
// to wait for it first.
template <bool kWanted> void ExpectWindow(Driver&, ScriptLine& line) {
    if (ScreenReader::IsOpen(line.Word("the window")) != kWanted)
        Fail("open are: {}", Join(", ", ScreenReader::Windows()));
}

template <bool kWanted> void ExpectText(Driver&, ScriptLine& line) {
    if (ScreenReader::Shows(line.Rest("the text")) != kWanted)
        Fail("the screen reads: {}", Join(" | ", ScreenReader::Texts()));
}

/// JSON, or else a text without its quotes.
Value ReadValue(ScriptLine& line) {
    // A bare 12 becomes a number and a bare word becomes a string. The check comes first because
    // parse throws on text that is not JSON.
    const std::string text = line.Rest("the value");
    return Value::accept(text) ? Value::parse(text) : Value(text);
}

/// Whether `whole` has all the members of `part`, or as a list, holds an item that has.
bool Has(const Value& whole, const Value& part) {
    if (whole.is_array())
        return std::ranges::any_of(whole, [&](const Value& item) { return Has(item, part); });
    if (!whole.is_object() || !part.is_object())
        return whole == part;
    // Members are compared in full, not by Has: {"a":{"b":1,"c":2}} does not have {"a":{"b":1}}.
    // An empty `part` matches every object.
    for (const auto& [name, member] : part.items())
        if (!whole.contains(name) || whole[name] != member)
            return false;
    return true;
}

bool Compare(const Value& actual, const std::string& operation, const Value& wanted) {
    if (operation == "==" || operation == "!=")
        return (actual == wanted) == (operation == "==");
    if (operation == "has" || operation == "lacks")
        return Has(actual, wanted) == (operation == "has");
    if (operation != "<" && operation != "<=" && operation != ">" && operation != ">=")
        Fail("the comparisons are == != < <= > >= has lacks");
    if (!actual.is_number() || !wanted.is_number())
        Fail("{} and {} are not both numbers", actual.dump(), wanted.dump());
    // For 3 >= 5 the values differ, 3 < 5 is true and the operation does not start with '<', so
    // the result is false. Equal values pass only with <= and >=.
    return actual == wanted ? operation.ends_with('=') : (actual < wanted) == operation.starts_with('<');
}

void ExpectRecord(Driver&, ScriptLine& line) {
    // A pointer to nothing throws here, so even "lacks" and "!=" fail on a member that does not
    // exist.
    const Value actual = Value::parse(Driver::Record()).at(Value::json_pointer(line.Word("the pointer")));
    const std::string operation = line.Word("the comparison");
    if (!Compare(actual, operation, ReadValue(line)))
        Fail("it is {}", actual.dump());
}

void SetRecord(Driver&, ScriptLine& line) {
    Value record = Value::parse(Driver::Record());
    const Value::json_pointer pointer(line.Word("the pointer"));
    // A last part of "-" means the place after a list's end, which only operator[] can add. Other
    // pointers go through at(), so a misspelt name throws instead of adding a member. The empty
    // pointer is the whole record and has no back() to ask for.
    Value& member = !pointer.empty() && pointer.back() == "-" ? record[pointer] : record.at(pointer);
    member = ReadValue(line);
    // The record in use is replaced only once the edited one has been parsed, and it is saved
    // after that.
    UserData::MyUserData->user = Packet_User::Parse(record.dump());
    UserData::MyUserData->SaveUserData();
}

using Command = void (*)(Driver&, ScriptLine&);

const std::map<std::string, Command> kCommands{
    {"wait", [](Driver& game, ScriptLine& line) { game.Wait(line.Seconds()); }},
    {"wait-for", WaitForWindow},
    {"skip-clock", [](Driver& game, ScriptLine& line) { game.SkipClock(line.Number("the time")); }},
    {"tap", [](Driver& game, ScriptLine& line) { game.Tap(line.Rest("the name")); }},
    {"press", [](Driver& game, ScriptLine& line) { game.Press(line.Point()); }},
    {"move", [](Driver& game, ScriptLine& line) { game.Move(line.Point()); }},
    {"release", [](Driver& game, ScriptLine&) { game.Release(); }},
    {"drag", DragPointer},
    {"type", [](Driver& game, ScriptLine& line) { game.Type(line.Rest("the text")); }},
    {"key", PressKey},
    {"play", [](Driver& game, ScriptLine& line) { PlainPlayer(game).Play(line.Seconds(900)); }},
    {"open", OpenWindow},
    {"set-record", SetRecord},
    {"where", PrintPlace},
    {"windows", [](Driver&, ScriptLine&) { PrintLines(ScreenReader::Windows()); }},
    {"controls", PrintControls},
    {"texts", [](Driver&, ScriptLine&) { PrintLines(ScreenReader::Texts()); }},
    {"record", [](Driver&, ScriptLine&) { fmt::print("{}\n", Driver::Record()); }},
    {"screenshot", [](Driver& game, ScriptLine& line) { game.Screenshot(line.Rest("the file")); }},
    {"expect-window", ExpectWindow<true>},
    {"expect-no-window", ExpectWindow<false>},
    {"expect-text", ExpectText<true>},
    {"expect-no-text", ExpectText<false>},
    {"expect-record", ExpectRecord},
};

} // namespace

void RunCommand(Driver& game, const std::string& word, ScriptLine& line) {
    const auto command = kCommands.find(word);
    if (command == kCommands.end())
        Fail("there is no such command");
    command->second(game, line);
}

} // namespace velmora
