/*
 * Stores recorded values as lines of JSON, CBOR documents or BSON documents and reads them back in
 * the order written. Tagged joins a value with its type name on the way out; Untagged separates
 * them on the way in and turns the JSON library's exceptions into the recorder's Exception. Text
 * streams keep a list of lines with a cursor, and buffer streams keep bytes with an offset that
 * Append moves to the end and Take moves forward. Rewind a buffer stream between writing and
 * reading.
 */
#include "race/recorder/Stream.h"

#include "base/Console.h"
#include "base/Files.h"

#include <nlohmann/json.hpp>

namespace vellora::Recording {
namespace {

using Document = nlohmann::ordered_json;

constexpr std::size_t LengthBytes = 4;

// A value of type int32 with the text 5 becomes {"$type":"int32","$value":5}, while an object
// keeps its own fields beside "$type". The absent value becomes a plain null.
Document Tagged(const Value& value) {
    if (value.IsAbsent()) {
        return nullptr;
    }
    const Document content = Document::parse(value.Json);
    Document tagged{{"$type", value.Type}};
    tagged.update(content.is_object() ? content : Document{{"$value", content}});
    return tagged;
}

/// The value in the document that `parse` gives.
Value Untagged(const std::function<Document()>& parse) {
    try {
        Document tagged = parse();
        if (tagged.is_null()) {
            return {};
        }
        std::string type = tagged.at("$type");
        // If the tag stayed in, the text of an object would differ from the one it was recorded
        // with, and comparing them would fail.
        tagged.erase("$type");
        return {std::move(type), (tagged.contains("$value") ? tagged["$value"] : tagged).dump()};
    } catch (const nlohmann::json::exception& error) {
        throw Exception(error.what());
    }
}

} // namespace

std::shared_ptr<Stream> Stream::create(Type type) {
    switch (type) {
        case Type::JSON: return std::make_shared<JsonStream>();
        case Type::ZORVIN_BINARY: return std::make_shared<ZorvinStream>(true);
        case Type::ZORVIN_JSON: return std::make_shared<ZorvinStream>(false);
    }
    return nullptr;
}

std::string_view Stream::getFileExtension(Type type) {
    switch (type) {
        case Type::JSON: return "dar.json";
        case Type::ZORVIN_BINARY: return "dar.zorvin.bin";
        case Type::ZORVIN_JSON: return "dar.zorvin.json";
    }
    return "dar";
}

bool Stream::readAndCompare(const Value& expected) {
    const Value stored = read();
    // Types and texts are compared as strings, so fields must come back in the order they were
    // written, which ordered_json sees to.
    return !stored.IsAbsent() && stored == expected;
}

bool Stream::loadFromFile(const std::string& filename) {
    const std::string path = fmt::format("{}.{}", filename, fileExtension());
    const auto stored = ReadFile(path);
    if (!stored) {
        Console::Error("Could not read {}", path);
    }
    return stored && load(*stored);
}

bool Stream::saveToFile(const std::string& filename) const {
    const auto stored = save();
    if (!stored) {
        return false;
    }
    const std::string path = fmt::format("{}.{}", filename, fileExtension());
    const std::error_code error = WriteFileAtomically(std::filesystem::absolute(path), *stored);
    if (error) {
        Console::Error("Could not write {}: {}", path, error.message());
    }
    return !error;
}

void TextArrayStream::clear() {
    entries.clear();
    rewind();
}

bool TextArrayStream::load(ByteView stored) {
    // Starting with one entry, two line breaks give three entries. Empty input gives a single
    // empty entry, which JsonStream reads as the absent value.
    entries.assign(1, {});
    for (const char letter : AsText(stored)) {
        if (letter == '\n') {
            entries.emplace_back();
        } else {
            entries.back() += letter;
        }
    }
    return true;
}

std::optional<Bytes> TextArrayStream::save() const {
    Bytes stored;
    for (const std::string& entry : entries) {
        // Line breaks go between entries only; one after the last would load as an extra, empty
        // entry.
        if (&entry != &entries.front()) {
            stored.push_back('\n');
        }
        stored.insert(stored.end(), entry.begin(), entry.end());
    }
    return stored;
}

std::string JsonStream::serialize(const Value& value) const {
    return Tagged(value).dump();
}

Value JsonStream::deserialize(const std::string& text) const {
    return text.empty() ? Value() : Untagged([&] { return Document::parse(text); });
}

void BufferStream::clear() {
    buffer.clear();
    rewind();
}

void BufferStream::Append(ByteView bytes) {
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
    // The position thus follows the writing, and nothing is left to read until a rewind.
    offset = buffer.size();
}

ByteView BufferStream::Take(std::size_t count) {
    const ByteView rest = Rest();
    // Tested before the offset moves, so a refused read leaves the position alone. The returned
    // view points into the buffer and must be used before the buffer next changes.
    if (count > rest.size()) {
        throw Exception("The data stream is cut off.");
    }
    offset += count;
    return rest.first(count);
}

ByteView BufferStream::TakeDocument() {
    // Taken before the prefix is consumed, so the result includes the length bytes. BSON needs
    // them as part of the document; the CBOR reader cuts them off.
    const ByteView rest = Rest();
    const ByteView prefix = Take(LengthBytes);
    // The length counts its own four bytes: 44, 1, 0, 0 means 44 + 256 = 300, with 296 still to
    // take. A length below four wraps round to a huge count, which Take refuses.
    const std::size_t length = prefix[0] | prefix[1] << 8 | prefix[2] << 16 | std::size_t{prefix[3]} << 24;
    return rest.first(LengthBytes + Take(length - LengthBytes).size());
}

void ZorvinStream::write(const Value& value) {
    if (!isBinary) {
        // The dump escapes line breaks inside strings, so a raw one only ever ends a value.
        Append(AsBytes(Tagged(value).dump() + '\n'));
        return;
    }
    const Bytes packed = Document::to_cbor(Tagged(value));
    for (std::size_t index = 0; index < LengthBytes; ++index) {
        // Lowest byte first and counting the prefix itself, as TakeDocument expects: 300 packed
        // bytes give 304, stored as 48, 1, 0, 0.
        buffer.push_back(static_cast<std::uint8_t>((LengthBytes + packed.size()) >> (8 * index)));
    }
    Append(packed);
}

Value ZorvinStream::read() {
    if (Rest().empty()) {
        return {};
    }
    if (isBinary) {
        return Untagged([this] { return Document::from_cbor(TakeDocument().subspan(LengthBytes)); });
    }
    // A last line without a line break ends at the last byte: with 10 bytes left, the result is 9
    // and all 10 are taken. The rest is not empty here, so the subtraction cannot wrap.
    const std::size_t lineEnd = std::min(AsText(Rest()).find('\n'), Rest().size() - 1);
    return Untagged([&] { return Document::parse(AsText(Take(lineEnd + 1))); });
}

std::string_view ZorvinStream::fileExtension() const {
    return getFileExtension(isBinary ? Type::ZORVIN_BINARY : Type::ZORVIN_JSON);
}

bool ZorvinStream::load(ByteView stored) {
    clear();
    // Append leaves the offset at the end, so the loaded values can be read only after a rewind,
    // which DaRe::start does for REPLAY and VERIFY.
    Append(stored);
    return true;
}

void BsonStream::write(const Value& value) {
    // BSON allows only an object at the top, and the absent value is tagged as null, hence the
    // wrapping in "obj".
    Append(Document::to_bson({{"obj", Tagged(value)}}));
}

Value BsonStream::read() {
    return Rest().empty() ? Value() : Untagged([this] { return Document::from_bson(TakeDocument()).at("obj"); });
}

} // namespace vellora::Recording
