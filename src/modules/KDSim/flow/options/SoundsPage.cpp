/// The volumes and effects of this game's sound. Unlike the other pages it acts at once, and Cancel undoes that.

#include "engine/Utility/sound/PositionalSound.h"
#include "modules/KDSim/flow/options/OptionsPage.h"
#include "modules/KDSim/stadium/sound/CrowdSound.h"
#include "modules/KDSim/stadium/sound/GameSound.h"

namespace ballpark {

using namespace platform;
using namespace platform::layout;

namespace {

// The quality buttons are 1104 and 1105 and the effects 1107 and 1108, clear of the channels' ids,
// which end at 1103.
enum ControlId { StandardId = 1104, HighId, DistanceId = 1107, StereoId };

// A channel owns four ids in a row, counted from its volume bar, so the volumeId of any two
// channels must be at least four apart.
struct Channel {
    SoundChannel channel;
    std::string_view title;
    int volumeId;
    /// What its Test button plays, if it has one.
    std::optional<SoundId> sample;

    int valueId() const { return volumeId + 1; }
    int muteId() const { return volumeId + 2; }
    int testId() const { return volumeId + 3; }
};

constexpr SoundId PlayBall = 147;
constexpr SoundId Heckle = 162;
// The blocks are 1092 to 1095, 1100 to 1103 and 1096 to 1099. The groups appear in the order of
// this table, not of their ids.
constexpr Channel Channels[] = {{ActionChannel, "&Action", 1092, PlayBall},
                                {HeckleChannel, "&Heckler", 1100, Heckle},
                                {CrowdChannel, "&Crowd", 1096, std::nullopt}};

// A channel without a sample still gets its Test button, but hidden, so that its row has the same
// four cells as the others.
Layout channelGroup(const Channel& channel)
{
    constexpr int Loudest = 100;
    Layout test = button(channel.testId(), "&Test");
    return group(channel.title,
                 {row({numberBar(channel.volumeId, 0, Loudest).align(Align::Center).grow(),
                       edit(channel.valueId()).readOnly().noTabStop().width(50), checkBox(channel.muteId(), "&Mute"),
                       channel.sample ? std::move(test) : std::move(test).hidden()})});
}

void listenAtHomePlate()
{
    PositionalSound::update({}, {}, 0);
}

// React and scrolled write straight to the live sound, while remember holds the state to go back
// to. Cancel returns to what was last remembered, and apply remembers the present state first, so
// both ways of leaving end in the same restoring code.
class SoundsPage : public OptionsPage {
public:
    std::string_view title() const override { return "Sounds"; }

    Layout layout() const override
    {
        std::vector<Layout> groups;
        for (const Channel& channel : Channels)
            groups.push_back(channelGroup(channel));
        groups.push_back(
            row({group("&Effects", {row({checkBox(DistanceId, "&Distance"), checkBox(StereoId, "&Stereo")})}).grow(),
                 group("&Quality", {row({radio(StandardId, "Standard"), radio(HighId, "High")})}).grow()})
                .even());
        return column(std::move(groups));
    }

private:
    // The boxes must be filled before the effects are switched off at the end, or they would show
    // both as off. Remember has to follow the filling, because it reads the boxes.
    void load() override
    {
        for (const Channel& channel : Channels) {
            setPosition(channel.volumeId, theGameSound.channelVolume(channel.channel));
            // The number is read back from the bar, so the two agree even if the bar has held the
            // volume to its range.
            page_.setNumber(channel.valueId(), position(channel.volumeId));
            page_.setChecked(channel.muteId(), theGameSound.channelMuted(channel.channel));
        }
        page_.setChecked(DistanceId, PositionalSound::distanceEffect());
        page_.setChecked(StereoId, PositionalSound::stereoEffect());
        showQuality();
        remember();

        // The samples are heard flat while the page is there.
        PositionalSound::setDistanceEffect(false);
        PositionalSound::setStereoEffect(false);
        listenAtHomePlate();
    }

    // The quality is asked of theCrowdSound, not taken from the button that was clicked, so the
    // page shows what is really in force.
    void showQuality() const { page_.setChecked(theCrowdSound.quality() == CrowdQuality::High ? HighId : StandardId); }

    // The two effects are taken from their boxes, since the live ones are off while the page is
    // there.
    void remember()
    {
        theGameSound.backupSettings();
        distance_ = page_.isChecked(DistanceId);
        stereo_ = page_.isChecked(StereoId);
    }

    void takeVolumes() const
    {
        for (const Channel& channel : Channels) {
            theGameSound.setChannelMuted(channel.channel, page_.isChecked(channel.muteId()));
            theGameSound.setChannelVolume(channel.channel, position(channel.volumeId));
            page_.setNumber(channel.valueId(), position(channel.volumeId));
        }
    }

    bool react(const msg::Command& command) override
    {
        for (const Channel& channel : Channels) {
            // The hidden Test button has an id as well, so the sample is checked before it is
            // dereferenced.
            if (command.id == channel.testId() && channel.sample) {
                PositionalSound::start(*channel.sample, position(channel.volumeId), {}, 0);
                listenAtHomePlate();
            }
        }
        if (command.id == StandardId || command.id == HighId) {
            theCrowdSound.chooseQuality(command.id == HighId ? CrowdQuality::High : CrowdQuality::Standard);
            showQuality();
        }
        // Distance and Stereo are not put into force here; a click changes only the box until
        // apply remembers it.
        takeVolumes();
        return true;
    }

    void scrolled(const msg::Scroll&) override
    {
        takeVolumes();
        listenAtHomePlate();
    }

    // The order matters. If a volume was 80 and now stands at 50, remember backs up 50 and cancel
    // then restores 50; the other way round, 80 would come back. Going through cancel also puts
    // the chosen effects into force.
    void apply() override
    {
        remember();
        cancel();
    }

    void cancel() override
    {
        PositionalSound::setDistanceEffect(distance_);
        PositionalSound::setStereoEffect(stereo_);
        theGameSound.restoreSettings();
        // The crowd is told its volume separately, and after restoreSettings, or it would be given
        // the one that is being undone.
        theCrowdSound.setUserVolume(theGameSound.effectiveVolume(CrowdChannel));
    }

    // What the effects return to. Load replaces these starting values through remember.
    bool distance_ = true;
    bool stereo_ = true;
};

} // namespace

OptionsPagePtr makeSoundsPage()
{
    return std::make_unique<SoundsPage>();
}

} // namespace ballpark
