// The event tunes and the way every tune is started.
#include "zuno_fixture.h"

TEST_F(ZunoTest, RightAndWrongJinglesFollowTheTuneMode)
{
    struct Case { int16 tunesOff, timed; bool correct, wrong; };
    const Case cases[] = {{0, 0, true, true}, {1, 0, false, false}, {0, 1, true, false}};
    for (const Case &c : cases) {
        zuno().TunesOff = c.tunesOff;
        zuno().TimedModeOn = c.timed;
        clearSequencerLog();
        zuno().PlayCorrect();
        EXPECT_EQ(sequencerLog().contains("FileName=74.MID"), c.correct) << c.tunesOff << c.timed;
        clearSequencerLog();
        zuno().PlayWrong();
        EXPECT_EQ(sequencerLog().contains("FileName=73.MID"), c.wrong) << c.tunesOff << c.timed;
        if (!c.wrong)
            EXPECT_TRUE(sequencerLog().isEmpty()) << "a silent tune does not touch the device";
    }
}

TEST_F(ZunoTest, ATuneStartClosesTheDeviceFirst)
{
    clearSequencerLog();
    device.calls.clear();
    zuno().PlayCorrect();
    const QStringList expected = {"Shareable=False", "DeviceType=Sequencer", "Command=close", "FileName=74.MID",
                                  "Command=Open", "Command=play"};
    EXPECT_EQ(sequencerLog(), expected);
    ASSERT_FALSE(device.calls.isEmpty());
    EXPECT_EQ(device.calls.first(), QStringLiteral("close"));
}
