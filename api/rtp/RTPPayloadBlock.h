#pragma once
// One payload block of an RTP sender: the payload bytes and five numbers
// the server gives their meaning; carried to the server as they are.
#include <vector>

namespace API {

struct RTPPayloadBlock {
    std::vector<unsigned char> payload;
    int first = 0;
    int second = 0;
    int third = 0;
    int fourth = 0;
    int fifth = 0;
};

}  // namespace API
