#pragma once
// Stored JSON forms of big numbers and their store:
//   BigNum       {"id":"<id>","amount":<integer>}, the amount a bare integer literal of any
//                length, read and written exactly
//   BigNumStore  {"data":null|{"<id>":big number}}, ids in sorted order
// Reading throws JsonFormatError on a malformed record and leaves the target unchanged.

#include "framework/bignum/big_num.h"
#include "framework/bignum/big_num_store.h"
#include "framework/json/json.h"

namespace Ferrule {

void to_json(Json& o_json, const BigNum& a_num);
void from_json(const Json& a_json, BigNum& o_num);
// An entry whose number names another id than its key is stored under its key with its id
// corrected; an entry with an empty key is dropped with a logged error.
void to_json(Json& o_json, const BigNumStore& a_store);
void from_json(const Json& a_json, BigNumStore& o_store);

}  // namespace Ferrule
