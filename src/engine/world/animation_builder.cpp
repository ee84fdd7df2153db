/*
 * Turns the text of an animation file into AnimationData. Read takes the statements in order and
 * is called again by Import, so imported files add to the same data and named poses, and a pose
 * must come before its use. ReadClip makes a whole Pose of each key line, closes loops and hands
 * the keys to BuildTracks, which splits them into curves by joint and channel. A 0 in a channel
 * means no change, which is why scale is stored less 1.
 */
#include "engine/core/text.h"
#include "engine/world/animation_data.h"
#include "engine/world/script.h"

#include <set>

namespace Quillon {
namespace {

constexpr float DEFAULT_FADE_SECONDS = 0.15f;
constexpr size_t MOVE = 3;
constexpr size_t SCALE = 6;

struct Pose {
    std::map<std::string, JointPose> joints;
    float lift = 0;
};

using Keys = std::vector<std::pair<float, Pose>>;

JointPose Mirrored(JointPose pPose) {
    for (const size_t flipped : {size_t(1), size_t(2), MOVE})
        pPose[flipped] = -pPose[flipped];
    return pPose;
}

Pose Mirrored(const Pose& pPose) {
    Pose mirrored{{}, pPose.lift};
    // The result is a new map, since renaming in place would overwrite the other side. armL
    // becomes armR and the reverse; a joint without a final L or R, such as head, is mirrored
    // under its own name.
    for (auto [name, joint] : pPose.joints) {
        std::string other = name;
        if (other.ends_with('L') || other.ends_with('R'))
            other.back() = other.ends_with('L') ? 'R' : 'L';
        mirrored.joints[other] = Mirrored(joint);
    }
    return mirrored;
}

class Builder {
public:
    explicit Builder(const AssetBundle* pBundle) : _bundle(pBundle) {}

    void Read(const std::string& pName, std::string_view pText) {
        for (const Statement& statement : Statement::Parse(pName + ".anim", pText)) {
            if (statement.word == "import")
                Import(statement);
            else if (statement.word == "ground")
                data.groundJoint = Joint(statement.Name());
            else if (statement.word == "contact")
                data.contacts.push_back(
                    {Joint(statement.Name()), statement.Vector("at"), statement.Number("radius", 0)});
            else if (statement.word == "speed")
                data.speedParameter = statement.Name();
            else if (statement.word == "pose")
                _poses[statement.Name()] = ReadPose(statement, {});
            else if (statement.word == "clip")
                ReadClip(statement);
            else
                statement.Fail("there is no such thing as " + statement.word);
        }
    }

    AnimationData data;

private:
    void Import(const Statement& pStatement) {
        const std::string& name = pStatement.Name();
        const size_t slash = name.find('/');
        const AssetBundle* bundle = slash == std::string::npos ? _bundle : AssetBundle::Find(name.substr(0, slash));
        // Without a slash, npos + 1 wraps round to 0 and the whole name is the file; "base/walk"
        // gives the bundle base and the file walk.
        const std::string file = name.substr(slash + 1);
        const auto text = bundle ? bundle->Read(file, "anim") : std::nullopt;
        if (!text)
            pStatement.Fail("there is no animation file " + name);
        // The file is marked before it is read, so files that import each other come to an end.
        if (!_imported.insert(file).second)
            return;
        // While the file is read, its own imports without a bundle name are looked up where it
        // came from; afterwards the importer's bundle counts again.
        const AssetBundle* own = std::exchange(_bundle, bundle);
        Read(file, *text);
        _bundle = own;
    }

    // Gives the joint's index, appending the joint at its first mention. Joints are never
    // reordered or removed, so indices already handed out stay right.
    size_t Joint(const std::string& pName) {
        if (std::ranges::count(data.joints, pName) == 0)
            data.joints.push_back(pName);
        return std::ranges::find(data.joints, pName) - data.joints.begin();
    }

    Pose ReadPose(const Statement& pStatement, const Pose& pPrevious) const {
        // Arguments apply from left to right, after the first, which is the name or the time. So
        // mirror turns only what has been gathered before it, and hold replaces all of that with
        // the pose of the key before, or with an empty pose at the first key.
        Pose pose;
        for (size_t i = 1; i < pStatement.arguments.size(); ++i) {
            const auto& [name, value] = pStatement.arguments[i];
            if (name == "lift")
                pose.lift = pStatement.Number("lift", 0);
            else if (!value.empty())
                SetJoint(pose, name, pStatement, value);
            else if (name == "mirror")
                pose = Mirrored(pose);
            else if (name == "hold")
                pose = pPrevious;
            else if (const auto named = _poses.find(name); named != _poses.end())
                Overlay(pose, named->second);
            else
                pStatement.Fail("there is no pose " + name);
        }
        return pose;
    }

    // A joint found in both is taken whole from pOther, even the channels that are 0 there. The
    // larger lift stays, so laying on a pose without lift does not lower a raised one.
    static void Overlay(Pose& pPose, const Pose& pOther) {
        for (const auto& [name, joint] : pOther.joints)
            pPose.joints[name] = joint;
        pPose.lift = std::max(pPose.lift, pOther.lift);
    }

    static void SetJoint(Pose& pPose, const std::string& pTarget, const Statement& pStatement,
                         const std::string& pValue) {
        const size_t first = pTarget.ends_with(".move") ? MOVE : pTarget.ends_with(".scale") ? SCALE : 0;
        std::string name = first == 0 ? pTarget : pTarget.substr(0, pTarget.rfind('.'));
        const Vec3 value = pStatement.ParseVector(pValue) - Vec3::All(first == SCALE ? 1 : 0);
        JointPose given{};
        for (int axis = 0; axis < 3; ++axis)
            given[first + axis] = value[axis];
        // Only the three channels addressed are copied, so a joint can get its move and its scale
        // from separate arguments.
        const auto set = [&](const JointPose& pGiven) { std::copy_n(&pGiven[first], 3, &pPose.joints[name][first]); };
        // A star stands for both sides, and the value given is the left one's: arm* with (10, 20,
        // 30) puts (10, -20, -30) into armR and the value itself into armL.
        if (name.ends_with('*')) {
            name.back() = 'R';
            set(Mirrored(given));
            name.back() = 'L';
        }
        set(given);
    }

    void ReadClip(const Statement& pStatement) {
        const auto list = [&](const char* pOption) {
            return pStatement.Find(pOption) ? Text::Split(pStatement.String(pOption), ',') : std::vector<std::string>();
        };
        AnimationState state{.name = pStatement.Name(),
                             .length = pStatement.Number("length", 1),
                             .fade = pStatement.Number("fade", DEFAULT_FADE_SECONDS),
                             .loop = pStatement.Flag("loop"),
                             .overlay = pStatement.Flag("overlay"),
                             .stepped = pStatement.Flag("stepped"),
                             .triggers = list("trigger"),
                             .conditions = list("when"),
                             .next = pStatement.String("next")};
        Keys keys;
        for (const Statement& line : pStatement.block) {
            const float time = line.ParseNumbers(line.Name()).front();
            if (line.word == "event" && line.arguments.size() == 2)
                state.events.emplace_back(time, line.arguments[1].first);
            else if (line.word == "key" && time <= 1 && (keys.empty() || time > keys.back().first))
                keys.emplace_back(time, ReadPose(line, keys.empty() ? Pose() : keys.back().second));
            else
                line.Fail("a clip holds events, and keys in order of time from 0 to 1");
        }
        if (keys.empty() || state.length <= 0)
            pStatement.Fail("a clip needs a length and a key");
        if (state.loop)
            CloseLoop(keys);
        BuildTracks(state, keys);
        data.states.push_back(std::move(state));
    }

    /// Ends a loop on its first pose, and adds a key beyond each end so that it does not slow down at the seam.
    static void CloseLoop(Keys& pKeys) {
        // Keys at 0 and 0.5 first gain one at 1 with the pose of 0, then neighbours at -0.5 and
        // 1.5, both with the pose of 0.5. A clip with its own key at 1 keeps that as its end.
        if (pKeys.back().first < 1)
            pKeys.emplace_back(pKeys.front().first + 1, Pose(pKeys.front().second));
        if (pKeys.size() < 3)
            return;
        // These are copies because the insertions below move the elements of pKeys.
        const auto second = pKeys[1];
        const auto beforeLast = pKeys[pKeys.size() - 2];
        pKeys.emplace(pKeys.begin(), beforeLast.first - 1, beforeLast.second);
        pKeys.emplace_back(second.first + 1, second.second);
    }

    void BuildTracks(AnimationState& pState, Keys& pKeys) {
        std::set<std::string> moved;
        for (const auto& [time, pose] : pKeys) {
            pState.keyTimes.push_back(time);
            pState.lift.Add(time, pose.lift);
            for (const auto& [name, joint] : pose.joints)
                moved.insert(name);
        }
        for (const std::string& name : moved) {
            auto& track = pState.tracks.emplace_back(AnimationState::Track{Joint(name)});
            // A channel that is 0 in all keys gets no curve. Otherwise each key adds a point, and
            // operator[] supplies zeros where a key leaves the joint out: a joint set only in the
            // second of three keys runs from 0 to its value and back to 0. That insertion is why
            // pKeys is not const.
            for (size_t channel = 0; channel < track.curves.size(); ++channel)
                if (std::ranges::any_of(pKeys, [&](auto& pKey) { return pKey.second.joints[name][channel] != 0; }))
                    for (auto& [time, pose] : pKeys)
                        track.curves[channel].Add(time, pose.joints[name][channel]);
        }
    }

    const AssetBundle* _bundle;
    std::map<std::string, Pose> _poses;
    std::set<std::string> _imported;
};

} // namespace

AnimationData AnimationData::Build(const std::string& pName, std::string_view pText, const AssetBundle* pBundle) {
    Builder builder(pBundle);
    builder.Read(pName, pText);
    // A member is not moved by a plain return, so without std::move all the data would be copied.
    return std::move(builder.data);
}

} // namespace Quillon
