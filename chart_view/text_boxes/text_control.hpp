#pragma once
// The controls of the reading and health windows, as their code reaches them.
// Both are text windows built by the same code, so they share one set of ids.

namespace kesora::chart_view {

enum class TextControl {
    Background,

    // The reading window.
    IntroductionHeading,
    ReadingHeading,
    StarName,          // the star the reading is about
    IntroductionText,  // what the star is
    ReadingText,       // the reading itself

    // The health window.
    Introduction,
    PrincipalStar,
    DayStem,
    PrincipalStarText,  // the health luck by the principal star
    DayStemText,        // the health luck by the day stem
};

}  // namespace kesora::chart_view
