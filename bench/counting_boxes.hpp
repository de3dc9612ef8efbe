#pragma once
// Message boxes for the benchmarks: nobody is there to read them, so they are
// counted, and every question gets the same answer.

#include <string_view>

#include "engine/message_boxes.hpp"

namespace kesora::bench {

class CountingBoxes final : public MessageBoxes {
public:
    explicit CountingBoxes(Answer answer) : answer_(answer) {}
    int shown = 0;
    void inform(std::string_view, std::string_view) override { ++shown; }
    void notify(std::string_view, std::string_view) override { ++shown; }
    Answer ask(std::string_view, std::string_view) override {
        ++shown;
        return answer_;
    }

private:
    Answer answer_;
};

}  // namespace kesora::bench
