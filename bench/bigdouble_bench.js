// The operation mix of bigdouble_bench.cpp for break_infinity.js, on the same inputs from the
// same generator. Run by bigdouble_compare.py with NODE_PATH pointing at the installed package.
// Prints one JSON object: operations per second of each operation and the input checksum.
'use strict';

const library = require('break_infinity.js');
const Decimal = library.default || library;

const COUNT = 4096;
const MIN_SECONDS = Number(process.env.BENCH_MIN_SECONDS || '1');

// xorshift32, the same as the C++ side.
let state = 0x9e3779b9;
function next() {
  state ^= state << 13;
  state >>>= 0;
  state ^= state >>> 17;
  state ^= state << 5;
  state >>>= 0;
  return state;
}
const mantissa = () => 1 + (next() % 900000000) / 1e8;
const exponent = () => (next() % 41) - 20;

const a = [];
const b = [];
const bases = [];
const powers = [];
let checksum = 0;
for (let i = 0; i < COUNT; ++i) {
  const ma = mantissa();
  const ea = exponent();
  const mb = mantissa();
  const eb = exponent();
  const base = 1.01 + (next() % 199) / 100;
  const power = 1 + (next() % 3000);
  a.push(Decimal.fromMantissaExponent(ma, ea));
  b.push(Decimal.fromMantissaExponent(mb, eb));
  bases.push(new Decimal(base));
  powers.push(power);
  checksum += ma + ea + mb + eb + base + power;
}

// Operations per second: the median of ROUNDS rounds, each a run of passes over the inputs
// for MIN_SECONDS, after a warm-up round.
const ROUNDS = Number(process.env.BENCH_ROUNDS || '5');
function round(pass) {
  let sink = 0;
  let passes = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0;
  do {
    sink += pass();
    ++passes;
    elapsed = Number(process.hrtime.bigint() - start) / 1e9;
  } while (elapsed < MIN_SECONDS);
  if (Number.isNaN(sink)) throw new Error('unexpected NaN');
  return (passes * COUNT) / elapsed;
}
function measure(pass) {
  round(pass);
  const rates = [];
  for (let i = 0; i < ROUNDS; ++i) rates.push(round(pass));
  rates.sort((x, y) => x - y);
  return rates[Math.floor(ROUNDS / 2)];
}

const results = {
  add: measure(() => {
    let s = 0;
    for (let i = 0; i < COUNT; ++i) s += a[i].add(b[i]).exponent;
    return s;
  }),
  multiply: measure(() => {
    let s = 0;
    for (let i = 0; i < COUNT; ++i) s += a[i].mul(b[i]).exponent;
    return s;
  }),
  divide: measure(() => {
    let s = 0;
    for (let i = 0; i < COUNT; ++i) s += a[i].div(b[i]).exponent;
    return s;
  }),
  pow: measure(() => {
    let s = 0;
    for (let i = 0; i < COUNT; ++i) s += bases[i].pow(powers[i]).exponent;
    return s;
  }),
  compare: measure(() => {
    let s = 0;
    for (let i = 0; i < COUNT; ++i) s += a[i].cmp(b[i]);
    return s;
  }),
};

process.stdout.write(JSON.stringify({ library: 'break_infinity.js', checksum, results }) + '\n');
