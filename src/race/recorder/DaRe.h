#pragma once

#include "race/recorder/Stream.h"

namespace vellora::Recording {

enum class Mode { NONE, RECORD, REPLAY, VERIFY };

struct Errors {
    std::vector<std::string> Messages;

    /// One message a line.
    std::string ToString() const;
};

/// Checks that two runs compute the same values. The code hands it values as it goes: in RECORD they are stored, in
/// REPLAY they are replaced by the stored ones, and in VERIFY they are compared with them. In NONE it costs one test.
class DaRe {
public:
    bool isEnabled() const { return mode != Mode::NONE; }
    bool isRecording() const { return mode == Mode::RECORD || mode == Mode::VERIFY; }
    bool isReplay() const { return mode == Mode::REPLAY; }

    /// Begins a pass on a new stream of that kind.
    void start(Mode newMode, Stream::Type streamType);
    /// Begins a pass on that stream, or with null on the present one.
    void start(Mode newMode, std::shared_ptr<Stream> dataStream = nullptr);
    /// Ends the pass and hands over its errors; none when they were handed over before. The stream stays, for saving.
    std::optional<Errors> end();
    /// Abandons a running pass along with its stream.
    void close();
    /// Closes a replay that has used up its stream.
    void checkReplayEnd();
    void setStream(std::shared_ptr<Stream> dataStream);
    /// Unless `onErrorContinue` is set, this closes the pass.
    void error(const std::string& message);

    /// False after an error, and for a value that differs in VERIFY, which is no error. `calculate` is not called
    /// while the recorder is off or replaying.
    template <typename T>
    bool process(T& obj, const std::type_identity_t<std::function<T()>>& calculate = {}) {
        if (isRecording() && calculate) {
            obj = calculate();
        }
        return isReplay() ? replay(obj) : record(obj);
    }

    template <typename T>
    bool record(const T& obj) {
        return !isEnabled() || RecordValue(Value::Of(obj));
    }

    template <typename T>
    bool replay(T& obj) {
        return !isEnabled() || ReplayValue([&obj](const Value& value) {
            const std::optional<T> stored = value.As<T>();
            obj = stored.value_or(obj);
            return stored.has_value();
        });
    }

    Mode mode = Mode::NONE;
    std::shared_ptr<Stream> stream;
    bool onErrorContinue = false;
    bool enableInfoDebugOuput = false;
    bool enableErrorDebugOutput = false;
    /// How many values it was handed while enabled, over all passes.
    std::uint32_t index = 0;
    bool hadError = false;

private:
    bool RecordValue(const Value& value);
    /// `take` gives false for a value of the wrong type.
    bool ReplayValue(const std::function<bool(const Value&)>& take);
    /// Counts a value, and turns a missing stream or an `Exception` from `use` into an error.
    bool UseStream(const std::function<bool()>& use);
    void RequireMore() const;
    bool HasValuesLeft() const;
    void Report(const Value& value, std::int64_t positionBefore) const;

    std::optional<Errors> errors;
};

} // namespace vellora::Recording
