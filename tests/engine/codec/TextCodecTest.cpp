/*
 * Checks the text codecs and digests against published vectors, and SecureRandom by the properties
 * of its output. Md5 and HmacSha1 are compared as lower-case hex. Base64 and Hex are tested in
 * both directions, including malformed text that must be refused with a logged error instead of
 * being decoded loosely. Random output has no expected value, so its length, alphabet and lack of
 * repeats are checked.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Log.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Hex.h"
#include "engine/codec/HmacSha1.h"
#include "engine/codec/Md5.h"
#include "engine/codec/SecureRandom.h"

namespace vz {

// The two longest inputs matter most. MD5 works in 64-byte blocks: 62 characters leave no room for
// the padding and length, which forces a second block, and 80 characters fill more than one by
// themselves.
TEST(Md5, MatchesRfc1321Vectors) {
    struct Case { const char* input; const char* hex; };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) EXPECT_EQ(Md5::Hex(std::string_view(c.input)), c.hex) << '"' << c.input << '"';
}

TEST(HmacSha1, MatchesRfc2202Vectors) {
    struct Case { std::string key; std::string data; const char* hex; };
    std::string key4;
    // Key bytes 0x01 to 0x19, 25 in all.
    for (int i = 1; i <= 25; ++i) key4.push_back(static_cast<char>(i));
    // Keys longer than SHA-1's 64-byte block are hashed before use, which the 80-byte keys
    // exercise. The 20-byte and 25-byte keys are padded instead.
    const Case cases[] = {
        {std::string(20, '\x0b'), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
        {"Jefe", "what do ya want for nothing?", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
        {key4, std::string(50, '\xcd'), "4c9007f4026250c6bc8414f9bf50c86c2d7235da"},
        {std::string(20, '\x0c'), "Test With Truncation", "4c1a03424b55e07fe7f27be1d58bb9324a9a5a04"},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data",
         "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"},
        // An empty key is legal HMAC and must not be mistaken for "no key".
        {"", "", "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d"},
    };
    for (const Case& c : cases) EXPECT_EQ(HmacSha1::Hex(c.key, c.data), c.hex) << c.data;
    // The Base64 form request signatures use is the same 20 bytes.
    EXPECT_EQ(HmacSha1::Base64("Jefe", "what do ya want for nothing?"), "7/zfauXrL6LSdBbV8YTfnCWafHk=");
}

TEST(Base64, MatchesRfc4648VectorsBothWays) {
    struct Case { const char* plain; const char* encoded; };
    // The lengths run through every remainder of 3: "f" needs two padding signs, "fo" one and
    // "foo" none.
    const Case cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::Encode(std::string_view(c.plain)), c.encoded);
        auto decoded = Base64::Decode(c.encoded);
        // The empty string must decode to an empty buffer, not to the missing value that means an
        // error.
        ASSERT_TRUE(decoded.has_value()) << c.encoded;
        EXPECT_EQ(AsString(*decoded), c.plain);
    }
}

TEST(Base64, AllByteValuesRoundTrip) {
    ByteBuffer all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(255 - i));
    // 37 leaves remainder 1 when divided by 3, so successive lengths move through all three
    // padding forms, starting with empty input.
    for (size_t len = 0; len <= all.size(); len += 37) {
        ByteView part(all.data(), len);
        auto back = Base64::Decode(Base64::Encode(part));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, ByteBuffer(part.begin(), part.end()));
    }
}

TEST(Base64, StrictDecodeRefusesMalformedText) {
    // The last two rows have the right length and alphabet but leave bits set that belong to no
    // byte. In "Zh==" the h stands for 33, binary 100001, and its low four bits must be zero. In
    // "Zm9=" the 9 stands for 61, binary 111101, and its low two bits must be zero. Accepting them
    // would let several texts decode to the same bytes.
    const char* bad[] = {
        "Zg",        // no padding
        "Zg=",       // short padding
        "Z===",      // too much padding
        "====",
        "Zg==Zg==",  // padding in the middle
        "Zm9v\n",    // whitespace
        "Zm 9v",
        "Zm9-",      // URL-safe alphabet is not this one
        "Zm9_",
        "Zh==",      // non-zero pad bits ("Zg==" is the canonical form)
        "Zm9=",      // "Zm8=" is canonical
    };
    for (const char* text : bad) {
        LogCapture cap;
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
        // The capture is new for each text, so every refusal must log its own line.
        EXPECT_TRUE(cap.Contains(LogLevel::Error, "Base64")) << text;
    }
}

TEST(Hex, EncodesLowerCaseAndDecodesEitherCase) {
    const ByteBuffer bytes{0x00, 0x0f, 0xa5, 0xff};
    EXPECT_EQ(Hex::Encode(bytes), "000fa5ff");
    // Mixed case within one text is accepted, though Encode writes only lower case.
    EXPECT_EQ(Hex::Decode("000FA5ff"), bytes);
    LogCapture cap;
    // An odd number of digits leaves half a byte over, and the next line has the right length but
    // letters outside the hex alphabet.
    EXPECT_FALSE(Hex::Decode("abc").has_value());
    EXPECT_FALSE(Hex::Decode("zz").has_value());
    EXPECT_EQ(cap.Count(LogLevel::Error), 2u);
}

TEST(SecureRandom, TextsHaveTheAskedLengthAndAlphabet) {
    // Zero must give an empty text. The odd lengths matter for hex, where a byte yields two digits
    // and one has to be dropped.
    for (size_t length : {0u, 1u, 7u, 32u, 301u}) {
        std::string hex = SecureRandom::HexText(length);
        std::string alnum = SecureRandom::AlnumText(length);
        EXPECT_EQ(hex.size(), length);
        EXPECT_EQ(alnum.size(), length);
        EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos) << hex;
        EXPECT_EQ(alnum.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
                  std::string::npos)
            << alnum;
    }
    EXPECT_EQ(SecureRandom::Bytes(16).size(), 16u);
}

TEST(SecureRandom, NoncesDoNotRepeatAndUseTheWholeAlphabet) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(SecureRandom::HexText(32));
    // A repeat would make the set smaller than 200. With 32 hex digits, or 128 bits, a chance
    // repeat is not a realistic cause of failure.
    EXPECT_EQ(seen.size(), 200u);

    // 62 symbols over 20000 draws: a symbol missing means a broken mapping, not bad luck.
    std::string text = SecureRandom::AlnumText(20000);
    std::set<char> symbols(text.begin(), text.end());
    // Each symbol is expected about 322 times. Together with the alphabet check in the test above,
    // 62 distinct characters means that all digits and letters occur.
    EXPECT_EQ(symbols.size(), 62u);
}

}  // namespace vz
