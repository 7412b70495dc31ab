#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vellora {

/// As the skier sees it. The value is the sign of an offset from the centre line on that side.
enum class Side { Left = -1, Right = 1 };

/// A stretch of a course. Lengths are metres along the slope and angles degrees; docs/tracks.md explains each key.
struct CourseSection {
    int Line = 0; ///< Of the description, for complaints.
    std::string Name;
    float Length = 0;
    float Slope = 0;
    float Turn = 0; ///< Positive to the right.
    float Width = 0;
    float Bank = 0; ///< Positive lifts the outside of the turn, or the left side of a straight.
    float Rolls = 0;
    float Ice = 0;    ///< 0 to 1.
    float Forest = 0; ///< 0 to 1.
    float Rocks = 0;  ///< 0 to 1.
    bool StartsWithJump = false;
    bool EndsWithCheckpoint = false;
    bool NetLeft = false;
    bool NetRight = false;
    float GateWidth = 0;
    std::vector<float> Gates; ///< The offsets of their middles, positive to the right; spread evenly over the section.
};

struct ChallengerDescription {
    int Line = 0;
    std::string Name;
    bool IsFemale = false;
    int Carve = 33; ///< With the next two, the setup of the skis.
    int Grip = 33;
    int Speed = 34;
    std::map<std::string, std::string> Outfit; ///< Item ids by slot ("helmet", "suit", ...); a slot may be missing.
};

/// A file of content/tracks, from which both the physics files and the visible mountain are made.
struct CourseDescription {
    static constexpr size_t ChallengerCount = 6;

    std::string File;
    std::string TrackName; ///< The file's name without its extension: ASCII letters.
    std::string Title;
    std::string Country;
    std::string Adverts; ///< The address of the advert collection.
    int Id = 0;          ///< Also the place in the track list.
    int IdLine = 0;
    bool IsTutorial = false;
    float StartSpeed = 0; ///< Metres a second.
    uint32_t Seed = 0;
    float Relief = 0; ///< The height of the valley's sides, in metres.
    std::vector<CourseSection> Sections;
    std::vector<ChallengerDescription> Challengers; ///< Slowest first.

    /// The section that holds the place so many metres below the start; the last one past the finish.
    const CourseSection& SectionAt(float distance) const;
};

/// A description that cannot be made into a course. Reads "file:line: reason".
class CourseError : public std::runtime_error {
public:
    CourseError(std::string_view file, int line, std::string_view reason);
};

/// Reads the text of the description `file`. Throws CourseError at its first fault.
CourseDescription ReadCourseDescription(std::string_view text, std::string_view file);

} // namespace vellora
