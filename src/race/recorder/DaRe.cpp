/*
 * Runs the recorder's passes: start opens one, each value then goes through UseStream to be
 * written, compared or read back, and end closes it and hands over the errors. Failures while
 * handling a value are thrown as Exception and caught in UseStream, so the caller sees false and
 * an entry in the error list. With onErrorContinue off, an error also sets mode to NONE, after
 * which further values are accepted without being looked at.
 */
#include "race/recorder/DaRe.h"

#include "base/Console.h"

#include <fmt/format.h>

namespace vellora::Recording {

std::string Errors::ToString() const {
    return fmt::to_string(fmt::join(Messages, "\n"));
}

void DaRe::start(Mode newMode, Stream::Type streamType) {
    auto created = Stream::create(streamType);
    // An unknown streamType gives null, which the other overload takes as a wish to keep the
    // present stream. Setting the member first makes sure that the old stream is not reused.
    stream = created;
    start(newMode, std::move(created));
}

void DaRe::start(Mode newMode, std::shared_ptr<Stream> dataStream) {
    if (isEnabled()) {
        error("Issued a start without corresponding end.");
    }
    mode = newMode;
    errors.emplace();
    hadError = false;
    // The mode is already the new one here: NONE drops the stream, other modes take the given one,
    // and null leaves the present one.
    if (dataStream || !isEnabled()) {
        stream = isEnabled() ? std::move(dataStream) : nullptr;
    }
    // Recording empties the stream, while REPLAY and VERIFY read it from its beginning, so one
    // stream can serve a recording and then its check.
    if (stream && mode == Mode::RECORD) {
        stream->clear();
    } else if (stream) {
        stream->rewind();
    }
}

std::optional<Errors> DaRe::end() {
    // A pass closed by an error or by checkReplayEnd leaves its errors behind, and they are
    // returned from here.
    if (!isEnabled()) {
        return errors;
    }
    if (stream && mode != Mode::RECORD && HasValuesLeft()) {
        error("There's data in the data stream after processing ended.");
    }
    mode = Mode::NONE;
    return std::exchange(errors, std::nullopt);
}

void DaRe::close() {
    // Once end has run, mode is NONE and this does nothing, so the stream kept for saving
    // survives.
    if (std::exchange(mode, Mode::NONE) != Mode::NONE) {
        stream = nullptr;
    }
}

void DaRe::checkReplayEnd() {
    if (isReplay() && stream && stream->isAtEnd()) {
        if (enableInfoDebugOuput) {
            Console::Info("End of stream reached - playback stopped.");
        }
        close();
    }
}

void DaRe::setStream(std::shared_ptr<Stream> dataStream) {
    end();
    stream = std::move(dataStream);
}

void DaRe::error(const std::string& message) {
    // Without onErrorContinue only the first error since start is kept; with it, all of them are.
    if (!std::exchange(hadError, true) || onErrorContinue) {
        (errors ? *errors : errors.emplace()).Messages.push_back(message);
        if (enableErrorDebugOutput) {
            Console::Error("{}", message);
        }
    }
    if (!onErrorContinue) {
        close();
    }
}

bool DaRe::RecordValue(const Value& value) {
    return UseStream([&] {
        if (isReplay()) {
            throw Exception("Recording during replay is not possible.");
        }
        const std::int64_t before = stream->position();
        bool isSame = true;
        if (mode == Mode::RECORD) {
            stream->write(value);
        } else {
            RequireMore();
            isSame = stream->readAndCompare(value);
        }
        Report(value, before);
        return isSame;
    });
}

bool DaRe::ReplayValue(const std::function<bool(const Value&)>& take) {
    return UseStream([&] {
        RequireMore();
        const std::int64_t before = stream->position();
        const Value value = stream->read();
        if (!take(value)) {
            // UseStream has already counted this value, so the first one is reported as 0.
            throw Exception(fmt::format("Object mismatch @[{0}]", index - 1));
        }
        Report(value, before);
        return true;
    });
}

bool DaRe::UseStream(const std::function<bool()>& use) {
    ++index;
    try {
        return stream ? use() : throw Exception("Stream is null");
    } catch (const Exception& failure) {
        error(failure.what());
        return false;
    }
}

void DaRe::RequireMore() const {
    // A stream that cannot tell its end does not stop here. Its read gives the absent value
    // instead, which compares unequal in VERIFY and is refused in REPLAY by types that cannot be
    // null.
    if (stream->isAtEnd()) {
        throw Exception("Read past end of data stream");
    }
}

bool DaRe::HasValuesLeft() const {
    try {
        // A stream that cannot tell its end is probed by reading one more value, which moves its
        // position. Data too damaged to read counts as left over.
        return stream->hasIsAtEnd() ? !stream->isAtEnd() : !stream->read().IsAbsent();
    } catch (const Exception&) {
        return true;
    }
}

void DaRe::Report(const Value& value, std::int64_t positionBefore) const {
    if (enableInfoDebugOuput) {
        Console::Info("Object {0} @[{1}, {2}]", value.Json, positionBefore, stream->position());
    }
}

} // namespace vellora::Recording
