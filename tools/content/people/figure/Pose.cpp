/*
 * Reads poses and frames written as words and numbers, and moves, turns, mirrors and blends them.
 * channelsOf links each word for a part of the body to numbers inside one pose, and both reading
 * and blending work through those links. A text is applied word by word to a running pose, so the
 * order of its words matters. Poses can build on those already in the book, and each later frame
 * builds on the key before it.
 */
#include "content/people/figure/Pose.h"

#include "content/common/Build.h"

#include <fmt/format.h>

#include <optional>
#include <sstream>

namespace content::figure {

namespace {

/// The numbers that follow a word of the notation.
struct Channel {
    std::string_view word;
    std::vector<float*> numbers;
};

// The pointers lead into the given pose, which must outlive them and stay where it is. Assigning a
// whole new value to that pose keeps them good, and read relies on this.
std::vector<Channel> channelsOf(Pose& pose)
{
    const auto of = [](Point& point) { return std::vector{&point.x, &point.y, &point.z}; };
    const auto foot = [](Pose::Limb& leg) {
        return std::vector{&leg.place.x, &leg.place.y, &leg.place.z, &leg.angles.x, &leg.angles.y, &leg.angles.z};
    };
    const auto hand = [](Pose::Limb& arm) { return std::vector{&arm.place.x, &arm.place.y, &arm.place.z, &arm.open}; };
    return {
        {"at", of(pose.at)},
        {"hips", of(pose.hips)},
        {"chest", of(pose.chest)},
        {"head", of(pose.head)},
        {"rh", hand(pose.rightArm)},
        {"lh", hand(pose.leftArm)},
        {"re", of(pose.rightArm.joint)},
        {"le", of(pose.leftArm.joint)},
        {"rf", foot(pose.rightLeg)},
        {"lf", foot(pose.leftLeg)},
        {"rk", of(pose.rightLeg.joint)},
        {"lk", of(pose.leftLeg.joint)},
        {"palm", of(pose.palm)},
        {"bat", of(pose.bat)},
        {"grip", {&pose.grip}},
        {"ball", {&pose.ball}},
    };
}

std::vector<float> readNumbers(std::istream& words)
{
    std::vector<float> numbers;
    // A letter begins the next word, so it is looked for before reading: a failed read would end
    // the reading of the whole text.
    for (float number = 0; (words >> std::ws).good() && !std::isalpha(words.peek()) && words >> number;)
        numbers.push_back(number);
    return numbers;
}

/// Carries every place and direction of a pose, and changes every set of angles.
Pose carried(Pose pose, const Frame& frame, const std::function<Point(Point)>& change)
{
    pose.at = frame.at(pose.at);
    for (Point* angles : {&pose.hips, &pose.chest, &pose.head, &pose.rightLeg.angles, &pose.leftLeg.angles})
        *angles = change(*angles);
    for (Pose::Limb* limb : {&pose.rightArm, &pose.leftArm, &pose.rightLeg, &pose.leftLeg}) {
        limb->place = frame.at(limb->place);
        // A joint is a direction, so moving the pose leaves it alone, while a place shifts.
        limb->joint = frame.direction(limb->joint);
    }
    pose.palm = frame.direction(pose.palm);
    pose.bat = frame.direction(pose.bat);
    return pose;
}

} // namespace

Pose Pose::mirrored() const
{
    Pose pose = carried(*this, Frame().mirrored(), [](Point angles) { return Point{-angles.x, angles.y, -angles.z}; });
    // After the reflection the right limbs are on the left side, so the two sides change names.
    std::swap(pose.rightArm, pose.leftArm);
    std::swap(pose.rightLeg, pose.leftLeg);
    return pose;
}

Pose Pose::turned(float degrees) const
{
    const Point turn = {degrees, 0, 0};
    return carried(*this, Frame::turned(turn), [&](Point angles) { return angles + turn; });
}

Pose Pose::moved(Point offset) const
{
    return carried(*this, Frame{offset}, std::identity());
}

Pose Pose::between(const Pose& from, const Pose& to, float amount)
{
    // Angles are blended as plain numbers: halfway from 350 to 10 is 180, not 0.
    Pose result = from;
    Pose goal = to;
    const std::vector<Channel> channels = channelsOf(result);
    const std::vector<Channel> goals = channelsOf(goal);
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
        for (std::size_t i = 0; i < channels[channel].numbers.size(); ++i)
            *channels[channel].numbers[i] = blend(*channels[channel].numbers[i], *goals[channel].numbers[i], amount);
    }
    // A hand is on the bat or it is not.
    if (from.grip == 0 || to.grip == 0)
        result.grip = 0;
    return result;
}

PoseBook::PoseBook(Build& build)
{
    const Toml source = Toml::load(build, "people/poses.toml");
    // The right side is worked out before the entry is made, so a pose can use those read earlier
    // but not itself.
    for (const std::string& name : source.keys())
        poses_[name] = read(source[name]);
}

const Pose& PoseBook::pose(const std::string& name) const
{
    require(poses_.contains(name), fmt::format("people/poses.toml: expected a pose named {}", name));
    return poses_.at(name);
}

Pose PoseBook::read(const Toml& key, Pose pose) const
{
    const std::vector<Channel> channels = channelsOf(pose);
    std::istringstream words(key.text());
    for (std::string word; words >> word;) {
        std::vector<float> numbers = readNumbers(words);
        const auto channel = std::ranges::find(channels, word, &Channel::word);
        if (channel != channels.end()) {
            key.expect(numbers.size() <= channel->numbers.size(), fmt::format("fewer numbers after \"{}\"", word));
            // Numbers left out become 0 instead of keeping their value: "hips 30" sets 30, 0 and
            // 0.
            numbers.resize(channel->numbers.size());
            for (std::size_t i = 0; i < numbers.size(); ++i)
                *channel->numbers[i] = numbers[i];
        } else if (word == "mirror" && numbers.empty()) {
            pose = pose.mirrored();
        } else if (word == "turn" && numbers.size() == 1) {
            pose = pose.turned(numbers[0]);
        } else if (word == "move" && numbers.size() == 3) {
            pose = pose.moved({numbers[0], numbers[1], numbers[2]});
        } else {
            key.expect(poses_.contains(word) && numbers.size() <= 1,
                       fmt::format("a part of the body or an earlier pose, not \"{}\"", word));
            // A bare name replaces all that came before it in the text, while "stance 0.5" goes
            // halfway from the pose so far to the stance.
            pose = numbers.empty() ? poses_.at(word) : Pose::between(pose, poses_.at(word), numbers[0]);
        }
    }
    // A sign that is neither a word nor a number, such as the ~ in "rh 1 ~ 2", stops the stream
    // short of its end and is refused here.
    key.expect(words.eof(), "only words and numbers");
    return pose;
}

std::vector<Pose> PoseBook::readFrames(const Toml& keys) const
{
    std::vector<Pose> frames;
    int waiting = 0;
    for (const Toml& key : keys.items()) {
        if (key.text() == "~") {
            key.expect(!frames.empty(), "a key before \"~\"");
            ++waiting;
            continue;
        }
        // A copy, since push_back may move the frames in memory.
        const Pose before = frames.empty() ? Pose() : frames.back();
        const Pose pose = read(key, before);
        // The keys A, ~, ~, B give four frames: A, a third of the way, two thirds of the way, and
        // B.
        for (int i = 1; i <= waiting; ++i)
            frames.push_back(Pose::between(before, pose, static_cast<float>(i) / static_cast<float>(waiting + 1)));
        frames.push_back(pose);
        waiting = 0;
    }
    // Callers count on at least one frame, and a "~" at the end would have no pose to lead to.
    keys.expect(!frames.empty() && waiting == 0, "a key at the end");
    return frames;
}

} // namespace content::figure
