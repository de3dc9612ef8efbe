#pragma once
// A stand-in for the message boxes: records every message and answers
// questions from a script, failing the test when an unexpected one is asked.

#include <deque>
#include <string>
#include <vector>

#include "engine/message_boxes.hpp"

namespace kesora::testing {

struct RecordedMessage {
    enum class Kind { Inform, Notify, Ask, AskOrCancel, Choose };
    Kind kind;
    std::string title;
    std::string text;
    std::vector<std::string> buttons = {};  // the captions a Choose box offered
};

class ScriptedBoxes final : public MessageBoxes {
public:
    std::vector<RecordedMessage> shown;
    std::deque<Answer> answers;  // for ask(), in order
    // For choose(), in order: the caption of the button pressed, or "" for a
    // box closed without one.
    std::deque<std::string> choices;
    int unexpectedQuestions = 0;

    void inform(std::string_view title, std::string_view text) override {
        shown.push_back({RecordedMessage::Kind::Inform, std::string(title), std::string(text)});
    }
    void notify(std::string_view title, std::string_view text) override {
        shown.push_back({RecordedMessage::Kind::Notify, std::string(title), std::string(text)});
    }
    Answer ask(std::string_view title, std::string_view text) override {
        return answer(RecordedMessage::Kind::Ask, title, text);
    }
    Answer askOrCancel(std::string_view title, std::string_view text) override {
        return answer(RecordedMessage::Kind::AskOrCancel, title, text);
    }

    std::optional<std::size_t> choose(std::string_view title, std::string_view text,
                                      std::span<const std::string_view> buttons) override {
        shown.push_back({RecordedMessage::Kind::Choose, std::string(title), std::string(text),
                         std::vector<std::string>(buttons.begin(), buttons.end())});
        if (choices.empty()) {
            ++unexpectedQuestions;
            return std::nullopt;
        }
        const std::string choice = choices.front();
        choices.pop_front();
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == choice) return i;
        return std::nullopt;
    }

private:
    Answer answer(RecordedMessage::Kind kind, std::string_view title, std::string_view text) {
        shown.push_back({kind, std::string(title), std::string(text)});
        if (answers.empty()) {
            ++unexpectedQuestions;
            return Answer::No;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace kesora::testing
