#pragma once

#include <QJsonArray>
#include <QJsonValue>

#include <memory>
#include <vector>

namespace shell {

/// A list of records from a JSON array, each decoded when it is first read and kept from then
/// on. A reply of twenty thousand results costs what the few that are shown cost; copies share
/// what has been decoded.
template <typename Record>
class RecordList {
public:
    using Decode = Record (*)(const QJsonValue&);

    RecordList() = default;
    /// Anything but an array is an empty list.
    RecordList(const QJsonValue& value, Decode decode)
        : state_(std::make_shared<State>(State{value.toArray(), decode, {}}))
    {
        state_->decoded.resize(std::size_t(state_->array.size()));
    }

    int size() const { return state_ ? int(state_->array.size()) : 0; }
    bool empty() const { return size() == 0; }

    /// The record at `index`, from 0 to size() - 1.
    const Record& operator[](int index) const
    {
        std::unique_ptr<Record>& record = state_->decoded[std::size_t(index)];
        if (!record)
            record = std::make_unique<Record>(state_->decode(state_->array.at(index)));
        return *record;
    }

private:
    struct State {
        QJsonArray array;
        Decode decode;
        std::vector<std::unique_ptr<Record>> decoded;
    };
    std::shared_ptr<State> state_;
};

} // namespace shell
