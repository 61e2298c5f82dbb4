#pragma once

namespace event_day {

/// The posts of one tap on a post button, counted as they are made. Each tap counts its own from
/// nothing; what an earlier tap still reports is dropped.
class PostTally {
public:
    /// A new round of posts to `networks` networks; the round's reports name it.
    int start(int networks)
    {
        countNum = networks;
        postsDone = 0;
        return ++round_;
    }
    bool isLatest(int round) const { return round == round_; }
    /// Counts a post of `round`: true when it was the last of the latest round.
    bool finishedOne(int round) { return round == round_ && ++postsDone == countNum; }
    void clear() { countNum = postsDone = 0; }

private:
    int countNum = 0;
    int postsDone = 0;
    int round_ = 0;
};

} // namespace event_day
