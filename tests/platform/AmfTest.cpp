/*
 * Checks the AMF encoder and decoder against stored messages and values spelled out in
 * hexadecimal, then the record that reads decoded maps. The fixtures catch a mistake that encoder
 * and decoder share, which a round trip alone would miss. Damaged or excessive input has to end in
 * a Failure.
 */
#include "platform/amf/Amf.h"

#include "platform/Failure.h"
#include "platform/Zlib.h"
#include "platform/amf/ResultRecord.h"
#include "platform/files/Files.h"
#include "support/Testing.h"

namespace {

// The call fixtures hold these same values, so a change here needs new fixtures too.
const QVariantList sampleArguments = {7, "Lindenhof", 17, QVariant(), "1.0.0", ""};

QByteArray sample(const QString& name)
{
    return files::read(sourcePath("tests/fixtures/amf/" + name + ".bin"));
}

/// Decodes one value, given in hexadecimal, from an envelope that has a header before it.
QVariant decodeValue(const QByteArray& hex)
{
    // The header's value is itself an object. References in the body count from the body's own
    // first value, so a decoder that kept the header's object in its table would resolve them
    // wrongly.
    const QByteArray envelope =
        "0003 0001 000148 00 ffffffff 0300016105000009 0001 0000 0000 ffffffff";
    return amf::decode(QByteArray::fromHex(envelope + hex)).first().value;
}

/// An array of `levels` arrays, each made of `copies` references to the one before it.
QByteArray referenceChain(int levels, int copies)
{
    const auto hex = [](int number, int digits) {
        return QByteArray::number(number, 16).rightJustified(digits, '0');
    };
    // The outer array has reference index 0 and the empty array index 1, so the array made at each
    // level can refer to the one before it by the level's own number. Read out in full, the last
    // one holds copies to the power of levels - 1 empty arrays.
    QByteArray chain = "0a" + hex(levels, 8) + "0a00000000";
    for (int level = 1; level < levels; ++level)
        chain += "0a" + hex(copies, 8) + ("07" + hex(level, 4)).repeated(copies);
    return chain;
}

} // namespace

TEST(Amf, ACallIsWrittenAsAnIndependentEncoderWritesIt)
{
    QByteArray call = amf::encode({"app.LoadBasic", "/1", sampleArguments});
    // Three counts take 6 bytes, the target 2 + 13 and the response name 2 + 2, which puts the
    // body's length at 25.
    const int lengthField = 25;
    EXPECT_EQ(call.sliced(lengthField, 4), QByteArray::fromHex("00000024"));
    // The fixture has zeros for the length, so the field is checked by itself and then blanked
    // before the comparison.
    EXPECT_EQ(call.replace(lengthField, 4, QByteArray(4, 0)), sample("call-amf3"));

    for (const char* name : {"call-amf0", "call-amf3"})
        EXPECT_EQ(amf::decode(sample(name)).first().value, sampleArguments) << name;
}

TEST(Amf, AResultReadsTheSameInEveryEncoding)
{
    for (const char* name : {"record-amf0", "record-amf0-ecma-array", "record-amf3"}) {
        SCOPED_TRACE(name);
        const ResultRecord result(amf::decode(sample(name)).first().value);
        EXPECT_EQ(result.text("Res"), "1");
        EXPECT_EQ(result.record("PRG").text("AttrUseAdressen"), "0");
        EXPECT_EQ(result.record("PRG").text("LogoTite"), "Müller");
        EXPECT_EQ(result.record("FTP").integer("FtpPort"), 21);
        EXPECT_EQ(result.record("FTP").text("FtpHost"), "");
        EXPECT_FALSE(result.isTrue("UpdateUpl"));
    }

    const ResultRecord addresses(amf::decode(sample("bytes-amf3")).first().value);
    EXPECT_EQ(zlib::inflate(addresses.bytes("Daten")),
              "1001|-|Anna|-|Meißner|=|1002|-|Jörg|-|Krämer");
}

TEST(Amf, NumbersAndLengthsSurviveAtTheBordersOfTheirEncodings)
{
    // The 70,000 letters take 140,000 bytes in UTF-8, so a length counted in characters would fail
    // here.
    QVariantList values = {QByteArray(3'000'000, 'x'), QString(70'000, u'ß'), 0.5, true};
    // AMF3 integers grow by a byte every 7 bits and end at 28 bits plus sign: 268435455 still
    // fits, 268435456 has to travel as a double. Each border is tried from both sides, positive
    // and negative.
    for (const int bits : {0, 7, 14, 21, 28, 30})
        values << (1 << bits) - 1 << (1 << bits) << -(1 << bits) << -(1 << bits) - 1;
    EXPECT_EQ(amf::decode(amf::encode({"a", "b", values})).first().value, values);
}

TEST(Amf, ReadsWhatOtherGatewaysMaySend)
{
    const QVariantMap a1 = {{"a", 1}};
    const QByteArray collection = QByteArray("flex.messaging.io.ArrayCollection").toHex();
    // An array with named entries becomes a map that keys its unnamed ones by position, hence the
    // "0" beside "a". The date counts milliseconds, so 1000 of them make one second.
    const std::pair<QByteArray, QVariant> cases[] = {
        // AMF0: a typed object and a reference to it; a long string; a date.
        {"0a00000002 10000154 000161 003ff0000000000000 000009 070001", QVariantList{a1, a1}},
        {"0c00000002 6869", "hi"},
        {"0b 408f400000000000 0000", QDateTime::fromSecsSinceEpoch(1)},
        // AMF3: a sealed object, a second one by its traits, a third by reference.
        {"11 090701 0a13010361 0401 0a01 0402 0a02", QVariantList{a1, QVariantMap{{"a", 2}}, a1}},
        {"11 0903 0361 0401 01 0600", QVariantMap{{"a", 1}, {"0", "a"}}},
        {"11 090501 0c0378 0c02", QVariantList{QByteArray("x"), QByteArray("x")}},
        {"11 0a0743" + collection + "090301 0405", QVariantList{5}},
        {"11 0d0300 ffffffff", QVariantList{-1}},
        {"11 100300 01 0405", QVariantList{5}},
        {"11 110300 060361 0401", a1},
    };
    for (const auto& [hex, value] : cases)
        EXPECT_EQ(decodeValue(hex), value) << hex.constData();
}

TEST(Amf, HostileDataIsAFailure)
{
    const std::pair<const char*, QByteArray> cases[] = {
        {"unknown marker", "42"},
        {"unknown AMF3 marker", "11 4201"},
        {"huge array", "0a ffffffff 05"},
        {"huge string", "0c ffffffff 61"},
        {"huge byte array", "11 0c ffffffff 61"},
        {"huge class", "11 0a fffffff3 01"},
        {"millions of values", "0a 00200000" + QByteArray("05").repeated(0x200000)},
        {"deep nesting", QByteArray("0a00000001").repeated(100'000) + "05"},
        {"deep AMF3 nesting", "11" + QByteArray("090301").repeated(100'000) + "01"},
        {"array in itself", "0a00000001 070000"},
        {"object in itself", "11 0a0b01 0361 0a00 01"},
        {"unknown string", "11 0602"},
        {"unknown traits", "11 0a05"},
        {"private encoding", "11 0a07 0358 01"},
        {"reference bomb", referenceChain(12, 10)},
        {"depth by references", referenceChain(200, 1)},
    };
    for (const auto& [name, hex] : cases)
        EXPECT_THROW(decodeValue(hex), Failure) << name;
    // Five levels stand for 10,000 empty arrays and must still be read, while the twelve levels
    // above would stand for 100,000,000,000. A limit on references has to fall between the two.
    EXPECT_NO_THROW(decodeValue(referenceChain(5, 10)));

    for (const char* name : {"record-amf0", "record-amf3", "bytes-amf3"}) {
        const QByteArray whole = sample(name);
        // Starts with no bytes at all and stops one short of the whole, so every incomplete
        // beginning has to be refused.
        for (qsizetype size = 0; size < whole.size(); ++size)
            EXPECT_THROW(amf::decode(whole.first(size)), Failure) << name << " cut at " << size;
    }
}

TEST(ResultRecord, ReadsLooselyTypedValues)
{
    // Numbers arrive as doubles: a whole one is written without exponent, and one beyond the range
    // of an integer reads as 0. The number zero is false, but the text "0" is true because it is
    // not empty.
    const ResultRecord record(QVariantMap{
        {"id", 1000000.0}, {"zero", 0.0}, {"zeroText", "0"}, {"empty", ""}, {"huge", 1e300}});
    EXPECT_EQ(record.text("id"), "1000000");
    EXPECT_EQ(record.integer("huge"), 0);
    EXPECT_TRUE(record.isTrue("id"));
    EXPECT_TRUE(record.isTrue("zeroText"));
    for (const char* key : {"zero", "empty", "missing"})
        EXPECT_FALSE(record.isTrue(key)) << key;
    EXPECT_EQ(record.bytes("zeroText"), "");
    EXPECT_EQ(record.record("missing").text("id"), "");
}
