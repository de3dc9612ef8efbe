#pragma once
// Every modal message of the program goes through this interface, so that the
// windows show real message boxes, the command line prints them and tests
// answer them from a script.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace kesora {

// The button a question was answered with; closing a box that offers Cancel
// answers Cancel.
enum class Answer { Yes, No, Cancel };

// The program's name as the user sees it; every message box carries it as its title.
inline constexpr std::string_view kProgramName = "Kesora";
// Titles: the chart command's boxes, and the main window's entry checks.
inline constexpr std::string_view kChartTitle = kProgramName;
inline constexpr std::string_view kShellTitle = kProgramName;

// Lines of a message are joined by CR LF.
inline constexpr std::string_view kLineBreak = "\r\n";

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // OK button, information icon.
    virtual void inform(std::string_view title, std::string_view text) = 0;
    // OK button, no icon.
    virtual void notify(std::string_view title, std::string_view text) = 0;
    // Yes and No buttons, no icon; answers Yes or No.
    virtual Answer ask(std::string_view title, std::string_view text) = 0;
    // Yes, No and Cancel buttons, no icon. Boxes that cannot offer a way back
    // answer as ask() does.
    virtual Answer askOrCancel(std::string_view title, std::string_view text) { return ask(title, text); }
    // Buttons with the captions given, no icon: the position of the button
    // chosen, or nothing when the box was closed without one (Esc, the close
    // box). Boxes that cannot offer captions of their own ask with Yes and
    // No, Yes choosing the first button.
    virtual std::optional<std::size_t> choose(std::string_view title, std::string_view text,
                                              std::span<const std::string_view> buttons) {
        if (buttons.empty() || ask(title, text) != Answer::Yes) return std::nullopt;
        return 0;
    }
};

}  // namespace kesora
