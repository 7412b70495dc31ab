#pragma once

#include "base/Bytes.h"
#include "race/recorder/Value.h"

#include <memory>

namespace vellora::Recording {

/// A failure of a stream that the recorder reports as an error of its pass.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A sequence of recorded values.
class Stream {
public:
    enum class Type { JSON, ZORVIN_BINARY, ZORVIN_JSON };

    virtual ~Stream() = default;

    /// Null for a number that is no kind.
    static std::shared_ptr<Stream> create(Type type);
    static std::string_view getFileExtension(Type type);

    virtual void write(const Value& value) = 0;
    /// The absent value past the end. Throws `Exception` for damaged data.
    virtual Value read() = 0;
    /// An absent value equals nothing.
    bool readAndCompare(const Value& expected);
    virtual void rewind() = 0;
    virtual void clear() = 0;

    /// Whether `isAtEnd` means anything.
    virtual bool hasIsAtEnd() const { return true; }
    virtual bool isAtEnd() const = 0;
    virtual std::int64_t position() const = 0;
    virtual std::int64_t size() const = 0;

    virtual std::string_view fileExtension() const = 0;
    /// False, or none, for a kind that has no stored form.
    virtual bool load(ByteView /*stored*/) { return false; }
    virtual std::optional<Bytes> save() const { return std::nullopt; }

    /// `filename` is without the extension. A failure is logged.
    bool loadFromFile(const std::string& filename);
    bool saveToFile(const std::string& filename) const;
};

/// One line of text a value. Its size is their number, and its position always 0.
class TextArrayStream : public Stream {
public:
    void write(const Value& value) override { entries.push_back(serialize(value)); }
    Value read() override { return isAtEnd() ? Value() : deserialize(entries[cursor++]); }
    void rewind() override { cursor = 0; }
    void clear() override;
    bool isAtEnd() const override { return cursor >= entries.size(); }
    std::int64_t position() const override { return 0; }
    std::int64_t size() const override { return std::ssize(entries); }
    bool load(ByteView stored) override;
    std::optional<Bytes> save() const override;

private:
    virtual std::string serialize(const Value& value) const = 0;
    virtual Value deserialize(const std::string& text) const = 0;

    std::vector<std::string> entries;
    std::size_t cursor = 0;
};

/// Each line is a JSON object with a "$type"; what is no record lies in its "$value".
class JsonStream final : public TextArrayStream {
public:
    std::string_view fileExtension() const override { return getFileExtension(Type::JSON); }

private:
    std::string serialize(const Value& value) const override;
    Value deserialize(const std::string& text) const override;
};

/// Values one after another in a buffer. Its size and position are in bytes.
class BufferStream : public Stream {
public:
    void rewind() override { offset = 0; }
    void clear() override;
    bool isAtEnd() const override { return hasIsAtEnd() && Rest().empty(); }
    std::int64_t position() const override { return static_cast<std::int64_t>(offset); }
    std::int64_t size() const override { return std::ssize(buffer); }

protected:
    void Append(ByteView bytes);
    ByteView Rest() const { return ByteView(buffer).subspan(offset); }
    ByteView Take(std::size_t count);
    /// A document that begins with its own length, as four little-endian bytes.
    ByteView TakeDocument();

    Bytes buffer;
    std::size_t offset = 0;
};

/// CBOR documents, each behind its length; or lines of JSON, without an end marker.
class ZorvinStream final : public BufferStream {
public:
    explicit ZorvinStream(bool binary) : isBinary(binary) {}

    void write(const Value& value) override;
    Value read() override;
    bool hasIsAtEnd() const override { return isBinary; }
    std::string_view fileExtension() const override;
    bool load(ByteView stored) override;
    std::optional<Bytes> save() const override { return buffer; }

private:
    bool isBinary;
};

/// BSON documents, each with its value in "obj". It has no stored form.
class BsonStream final : public BufferStream {
public:
    void write(const Value& value) override;
    Value read() override;
    std::string_view fileExtension() const override { return "dar.bson"; }
};

} // namespace vellora::Recording
