#!/usr/bin/env python3
"""Accuracy of every real and complex function, measured through vexor-cli.

For each function and each range of arguments that matters (small, large,
near zeros and poles, each angle mode) the script draws a fixed seeded sample
of ten-digit arguments, keys them into vexor-cli in one batch per function,
reads back all ten digits of each result (the display in SCI 9 gives the sign
and exponent, the mantissa shown while f PREFIX is held gives the digits) and
compares them with mpmath at 40 digits.

The error of a result is |result - exact| in units of the tenth significant
digit of the exact value (for a complex result, the larger error of the two
parts, in units of the tenth digit of the larger part). A result
is correctly rounded when it equals the exact value rounded to ten digits,
halves away from zero (each part, for a complex result).

  scripts/accuracy.py --write docs/accuracy.md    # the full table (minutes)
  scripts/accuracy.py --check docs/accuracy.md    # a small sample; fails when a
                                                  # function's largest error
                                                  # exceeds the published one

The samples of a (function, range) pair come from their own generator seeded
by the pair's name, so a smaller sample is the start of the full one.
"""

import argparse
import hashlib
import math
import os
import random
import re
import subprocess
import sys
import time

import mpmath
from mpmath import mp, mpf, mpc

mp.dps = 40

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_CLI = os.path.join(ROOT, "build", "default", "src", "cli", "vexor-cli")
FULL_SAMPLES = 150
CHECK_SAMPLES = 6
LARGEST = mpf("9.999999999e99")
SMALLEST = mpf("1e-99")

# ----------------------------------------------------------------------------
# Ten-digit numbers and their keys.


def ten_digits(value):
    """The value rounded to ten significant digits, halves away from zero, as
    an exact mpf; None outside the calculator's range."""
    value = mpf(value)
    if value == 0:
        return mpf(0)
    sign = -1 if value < 0 else 1
    magnitude = abs(value)
    exponent = int(mpmath.floor(mpmath.log10(magnitude)))
    scaled = magnitude / mpf(10) ** (exponent - 9)
    # log10 may be one off at an exact power of ten.
    if scaled >= mpf(10) ** 10:
        exponent += 1
        scaled = magnitude / mpf(10) ** (exponent - 9)
    elif scaled < mpf(10) ** 9:
        exponent -= 1
        scaled = magnitude / mpf(10) ** (exponent - 9)
    mantissa = int(mpmath.floor(scaled + mpf("0.5")))
    if mantissa == 10 ** 10:
        mantissa = 10 ** 9
        exponent += 1
    if exponent > 99 or exponent < -99:
        return None
    return sign * mpf(mantissa) * mpf(10) ** (exponent - 9)


def parts(value):
    """(negative, ten-digit mantissa, exponent) of a nonzero ten-digit value."""
    negative = value < 0
    magnitude = abs(value)
    exponent = int(mpmath.floor(mpmath.log10(magnitude)))
    mantissa = int(mpmath.nint(magnitude / mpf(10) ** (exponent - 9)))
    if mantissa >= 10 ** 10:
        exponent += 1
        mantissa = int(mpmath.nint(magnitude / mpf(10) ** (exponent - 9)))
    elif mantissa < 10 ** 9:
        exponent -= 1
        mantissa = int(mpmath.nint(magnitude / mpf(10) ** (exponent - 9)))
    return negative, mantissa, exponent


DIGIT_KEYS = ["d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9"]


def number_keys(value):
    """Keys that enter the ten-digit value: d.ddddddddd, CHS, EEX ee, CHS."""
    if value == 0:
        return ["d0"]
    negative, mantissa, exponent = parts(value)
    digits = str(mantissa)
    keys = [DIGIT_KEYS[int(digits[0])], "dot"] + [DIGIT_KEYS[int(d)] for d in digits[1:]]
    if negative:
        keys.append("chs")
    if exponent != 0:
        keys += ["eex"] + [DIGIT_KEYS[int(d)] for d in "%02d" % abs(exponent)]
        if exponent < 0:
            keys.append("chs")
    return keys


# ----------------------------------------------------------------------------
# Samplers: each draws one argument (or a tuple of arguments) from a generator.


def log_uniform(low, high, signed=False):
    def draw(rng):
        value = mpf(10) ** (math.log10(low) + rng.random() * (math.log10(high) - math.log10(low)))
        if signed and rng.random() < 0.5:
            value = -value
        return value
    return draw


def uniform(low, high):
    return lambda rng: mpf(low) + mpf(rng.random()) * (mpf(high) - mpf(low))


def near(points, scale_low, scale_high):
    """A random one of `points(rng)` moved by a signed offset of log-uniform
    size: the neighbourhood of zeros and poles."""
    offset = log_uniform(scale_low, scale_high, signed=True)
    return lambda rng: points(rng) + offset(rng)


def multiples(step, low, high):
    return lambda rng: mpf(step) * rng.randint(low, high)


def pair(first, second):
    return lambda rng: (first(rng), second(rng))


def integers(low, high):
    return lambda rng: mpf(rng.randint(low, high))


# ----------------------------------------------------------------------------
# The functions. Each has its keys (after the arguments are on the stack), the
# exact function, its ranges and how its arguments are keyed.

DEG = mpmath.pi / 180
GRAD = mpmath.pi / 200
ANGLE = {"degrees": DEG, "radians": mpf(1), "grads": GRAD}
MODE_KEYS = {"degrees": ["shiftG", "d7"], "radians": ["shiftG", "d8"], "grads": ["shiftG", "d9"]}


class Function:
    def __init__(self, name, keys, exact, ranges, arity=1, mode=None, complex_=False, output="x",
                 why=""):
        self.name = name
        self.keys = keys
        self.exact = exact
        self.ranges = ranges  # [(label, sampler)]
        self.arity = arity    # 1: X; 2: Y then X (y ENTER x)
        self.mode = mode
        self.complex = complex_
        self.output = output  # "x", or "y" (read after x<>y)
        self.why = why


def trig_functions():
    found = []
    big_pi = {"degrees": 180, "radians": mpmath.pi, "grads": 200}
    for mode, unit in ANGLE.items():
        # sinpi and cospi give the exact zeros of whole multiples of 180° and 200 grads.
        half = big_pi[mode]
        quarter = half / 2
        if mode == "radians":
            small = uniform(-1.6, 1.6)
            large = log_uniform(10, 1e9, signed=True)
            zeros = multiples(mpmath.pi, 1, 100000)  # 10-digit kπ: near a zero of sin and tan
            poles = lambda rng: mpmath.pi * rng.randint(0, 100000) + mpmath.pi / 2
            why_sin = ("the argument is reduced by a thirteen-digit 2π, so near a zero of a large "
                       "argument the few digits left after the reduction limit the result, by design")
            why_large = ("the argument is reduced by a thirteen-digit 2π: a large argument loses as many "
                         "digits of its reduced angle as it has before the point, by design")
        else:
            small = uniform(-quarter, quarter)
            large = log_uniform(1e3, 1e9, signed=True)
            zeros = lambda rng, h=half: mpf(h) * rng.randint(-1000, 1000)
            poles = lambda rng, h=half, q=quarter: mpf(h) * rng.randint(-1000, 1000) + q
            why_sin = ("near a zero the result is tiny and its digits come from the few digits of "
                       "the argument that remain after the exact reduction")
            why_large = ""
        found += [
            Function("SIN %s" % mode[:3].upper(), ["sin"], lambda x, h=half: mpmath.sinpi(x / h),
                     [("small", small), ("large", large), ("near zeros", near(zeros, 1e-7, 1e-2) if mode != "radians" else zeros)],
                     mode=mode, why={"near zeros": why_sin, "large": why_large}),
            Function("COS %s" % mode[:3].upper(), ["cos"], lambda x, h=half: mpmath.cospi(x / h),
                     [("small", small), ("large", large), ("near zeros", near(poles, 1e-7, 1e-2) if mode != "radians" else
                                                          lambda rng: ten_digits(poles(rng)))],
                     mode=mode, why={"near zeros": why_sin, "large": why_large}),
            Function("TAN %s" % mode[:3].upper(), ["tan"], lambda x, h=half: mpmath.sinpi(x / h) / mpmath.cospi(x / h),
                     [("small", small), ("large", large),
                      ("near zeros", near(zeros, 1e-7, 1e-2) if mode != "radians" else zeros),
                      ("near poles", near(poles, 1e-7, 1e-2) if mode != "radians" else lambda rng: ten_digits(poles(rng)))],
                     mode=mode, why={"near zeros": why_sin, "near poles": why_sin, "large": why_large}),
            Function("SIN⁻¹ %s" % mode[:3].upper(), ["shiftG", "sin"], lambda x, u=unit: mpmath.asin(x) / u,
                     [("inside", uniform(-1, 1)), ("near ±1", lambda rng: (1 - log_uniform(1e-9, 1e-2)(rng)) * rng.choice([-1, 1])),
                      ("small", log_uniform(1e-99, 1e-3, signed=True))], mode=mode,
                     why={"near ±1": "near ±1 the slope is unbounded: the ten digits of the argument decide the result"}),
            Function("COS⁻¹ %s" % mode[:3].upper(), ["shiftG", "cos"], lambda x, u=unit: mpmath.acos(x) / u,
                     [("inside", uniform(-1, 1)), ("near 1", lambda rng: 1 - log_uniform(1e-9, 1e-2)(rng)),
                      ("near -1", lambda rng: -1 + log_uniform(1e-9, 1e-2)(rng))], mode=mode,
                     why={"near 1": "near 1 the result is small and comes from the digits lost in 1 − x"}),
            Function("TAN⁻¹ %s" % mode[:3].upper(), ["shiftG", "tan"], lambda x, u=unit: mpmath.atan(x) / u,
                     [("small", log_uniform(1e-99, 1e-1, signed=True)), ("middle", uniform(-10, 10)),
                      ("large", log_uniform(10, 1e99, signed=True))], mode=mode),
        ]
    return found


# The binary working numbers of mpmath hold a ten-digit decimal only nearly:
# whole minutes and seconds are found with a margin far below the last digit.
MARGIN = mpf("1e-25")


def hms(h):
    """→H.MS: hours to H.MMSSss."""
    sign = -1 if h < 0 else 1
    h = abs(h)
    hours = mpmath.floor(h + MARGIN)
    minutes_all = max(mpf(0), (h - hours) * 60)
    minutes = mpmath.floor(minutes_all + MARGIN)
    seconds = (minutes_all - minutes) * 60
    return sign * (hours + minutes / 100 + seconds / 10000)


def hours(x):
    """→H: H.MMSSss to hours."""
    sign = -1 if x < 0 else 1
    x = abs(x)
    h = mpmath.floor(x + MARGIN)
    rest = max(mpf(0), (x - h) * 100)
    m = mpmath.floor(rest + MARGIN)
    s = (rest - m) * 100
    return sign * (h + m / 60 + s / 3600)


def real_functions():
    hyp = ["shiftF", "gto"]
    ahyp = ["shiftG", "gto"]
    return [
        Function("√x", ["sqrt"], mpmath.sqrt,
                 [("small", log_uniform(1e-99, 1e-3)), ("middle", uniform(0, 100)), ("large", log_uniform(1e3, 1e99))]),
        Function("x²", ["shiftG", "sqrt"], lambda x: x * x,
                 [("small", log_uniform(1e-49, 1e-3, True)), ("middle", uniform(-100, 100)), ("large", log_uniform(1e3, 1e49, True))]),
        Function("1/x", ["inv"], lambda x: 1 / x,
                 [("small", log_uniform(1e-99, 1e-3, True)), ("middle", uniform(-100, 100)), ("large", log_uniform(1e3, 1e99, True))]),
        Function("eˣ", ["ex"], mpmath.exp,
                 [("near zero", log_uniform(1e-12, 1e-2, True)), ("middle", uniform(-10, 10)), ("large", uniform(-227, 230))],
                 why={"large": "a large argument's last digits are magnified: the result is exact for the "
                               "ten-digit argument only as far as the thirteen-digit working numbers allow"}),
        Function("LN", ["shiftG", "ex"], mpmath.log,
                 [("near 1", near(lambda rng: mpf(1), 1e-9, 1e-3)), ("small", log_uniform(1e-99, 1e-1)),
                  ("large", log_uniform(10, 1e99))],
                 why={"near 1": "near 1 the result is small and carries the digits of x − 1"}),
        Function("10ˣ", ["tenx"], lambda x: mpf(10) ** x,
                 [("near zero", log_uniform(1e-12, 1e-2, True)), ("middle", uniform(-10, 10)), ("large", uniform(-99, 99))],
                 why="10ˣ is e of the working product x × ln 10, which keeps thirteen digits: the larger "
                     "the product, the fewer of them fall after the point, and e turns that error into the "
                     "result's last digit"),
        Function("LOG", ["shiftG", "tenx"], mpmath.log10,
                 [("near 1", near(lambda rng: mpf(1), 1e-9, 1e-3)), ("small", log_uniform(1e-99, 1e-1)),
                  ("large", log_uniform(10, 1e99))]),
        Function("yˣ", ["yx"], lambda y, x: y ** x,
                 [("middle", pair(uniform(0.1, 10), uniform(-10, 10))),
                  ("large", pair(log_uniform(1, 1e10), uniform(0, 9))),
                  ("base near 1", pair(near(lambda rng: mpf(1), 1e-6, 1e-3), uniform(100, 1000))),
                  ("negative base", pair(uniform(-10, -0.1), integers(-20, 20)))], arity=2,
                 why="yˣ is e of the working product x × ln y, which keeps thirteen digits: a large product "
                     "leaves fewer of them after the point, and e turns that error into the result's last digit"),
        Function("SINH", hyp + ["sin"], mpmath.sinh,
                 [("small", log_uniform(1e-20, 1e-3, True)), ("middle", uniform(-5, 5)), ("large", uniform(-230, 230))]),
        Function("COSH", hyp + ["cos"], mpmath.cosh, [("middle", uniform(-5, 5)), ("large", uniform(-230, 230))]),
        Function("TANH", hyp + ["tan"], mpmath.tanh,
                 [("small", log_uniform(1e-20, 1e-3, True)), ("middle", uniform(-5, 5)), ("large", uniform(-25, 25))]),
        Function("SINH⁻¹", ahyp + ["sin"], mpmath.asinh,
                 [("small", log_uniform(1e-20, 1e-3, True)), ("middle", uniform(-10, 10)), ("large", log_uniform(10, 1e99, True))]),
        Function("COSH⁻¹", ahyp + ["cos"], mpmath.acosh,
                 [("near 1", lambda rng: 1 + log_uniform(1e-9, 1e-2)(rng)), ("middle", uniform(1, 10)), ("large", log_uniform(10, 1e99))],
                 why={"near 1": "near 1 the result comes from the digits of x − 1"}),
        Function("TANH⁻¹", ahyp + ["tan"], mpmath.atanh,
                 [("small", log_uniform(1e-20, 1e-3, True)), ("middle", uniform(-0.9, 0.9)),
                  ("near ±1", lambda rng: (1 - log_uniform(1e-9, 1e-2)(rng)) * rng.choice([-1, 1]))],
                 why={"near ±1": "near ±1 the slope is unbounded: the ten digits of the argument decide the result"}),
        Function("x!", ["shiftF", "d0"], lambda x: mpmath.gamma(x + 1),
                 [("integers", integers(0, 69)), ("fractions", uniform(0, 69)), ("negative", uniform(-20, 0)),
                  ("near poles", near(lambda rng: mpf(-rng.randint(1, 20)), 1e-6, 1e-2))],
                 why={"fractions": "Γ is e of lnΓ, a thirteen-digit working value: for a large argument lnΓ is "
                                   "large, fewer of its digits fall after the point, and e turns that error into "
                                   "the result's last digit",
                     "negative": "a negative argument is shifted up by many factors, each division rounding",
                     "near poles": "near a pole the factor closest to zero carries the digits lost in x + n"}),
        Function("→P r", ["shiftG", "d1"], lambda y, x: mpmath.hypot(x, y),
                 [("middle", pair(uniform(-100, 100), uniform(-100, 100))),
                  ("wide", pair(log_uniform(1e-40, 1e40, True), log_uniform(1e-40, 1e40, True)))],
                 arity=2, mode="degrees"),
        Function("→P θ DEG", ["shiftG", "d1"], lambda y, x: mpmath.atan2(y, x) / DEG,
                 [("middle", pair(uniform(-100, 100), uniform(-100, 100))),
                  ("near the axis", pair(log_uniform(1e-9, 1e-3, True), uniform(-100, 100)))],
                 arity=2, mode="degrees", output="y"),
        Function("→R x RAD", ["shiftF", "d1"], lambda t, r: r * mpmath.cos(t),
                 [("middle", pair(uniform(-3.2, 3.2), uniform(0, 100)))], arity=2, mode="radians"),
        Function("→R y DEG", ["shiftF", "d1"], lambda t, r: r * mpmath.sinpi(t / 180),
                 [("middle", pair(uniform(-360, 360), uniform(0, 100)))], arity=2, mode="degrees", output="y"),
        Function("→RAD", ["shiftF", "d3"], lambda x: x * DEG,
                 [("middle", uniform(-1000, 1000)), ("wide", log_uniform(1e-90, 1e90, True))]),
        Function("→DEG", ["shiftG", "d3"], lambda x: x / DEG,
                 [("middle", uniform(-100, 100)), ("wide", log_uniform(1e-90, 1e90, True))],
                 why="the conversion uses a thirteen-digit π/2"),
        Function("→H.MS", ["shiftF", "d2"], hms,
                 [("middle", uniform(-100, 100)), ("large", log_uniform(100, 1e8))],
                 why="the minutes and seconds are formed on digits with truncating steps before the one rounding"),
        Function("→H", ["shiftG", "d2"], hours,
                 [("middle", lambda rng: hms(ten_digits(uniform(-100, 100)(rng)))), ("large", lambda rng: hms(ten_digits(log_uniform(100, 1e8)(rng))))],
                 why="the division by 0.6 is a truncated series on digits before the one rounding"),
        Function("%", ["shiftG", "yx"], lambda y, x: y * x / 100,
                 [("middle", pair(uniform(-1000, 1000), uniform(-100, 100)))], arity=2),
        Function("Δ%", ["shiftG", "inv"], lambda y, x: (x - y) / y * 100,
                 [("middle", pair(uniform(-1000, 1000), uniform(-1000, 1000)))], arity=2,
                 why="x − y cancels when x is close to y"),
        Function("Py,x", ["shiftF", "add"], lambda y, x: mpmath.factorial(y) / mpmath.factorial(y - x),
                 [("small", lambda rng: (lambda y: (mpf(y), mpf(rng.randint(0, y))))(rng.randint(0, 60))),
                  ("large", lambda rng: (mpf(rng.randint(1000, 10 ** 9)), mpf(rng.randint(0, 10))))], arity=2,
                 why="each factor's product is rounded to ten digits, so the errors add up over the factors"),
        Function("Cy,x", ["shiftG", "add"], lambda y, x: mpmath.binomial(y, x),
                 [("small", lambda rng: (lambda y: (mpf(y), mpf(rng.randint(0, y))))(rng.randint(0, 60))),
                  ("large", lambda rng: (mpf(rng.randint(1000, 10 ** 9)), mpf(rng.randint(0, 10))))], arity=2,
                 why="each step's quotient is rounded to ten digits, so the errors add up over the steps"),
    ]


def complex_functions():
    unit = pair(uniform(-2, 2), uniform(-2, 2))
    wide = pair(uniform(-10, 10), uniform(-10, 10))
    axis = pair(uniform(-3, 3), log_uniform(1e-9, 1e-3, True))
    ranges = [("unit", unit), ("middle", wide), ("near the real axis", axis)]
    growing = [("unit", unit), ("middle", pair(uniform(-50, 50), uniform(-50, 50))), ("near the real axis", axis)]
    hyp = ["shiftF", "gto"]
    ahyp = ["shiftG", "gto"]
    table = [
        ("√z", ["sqrt"], mpmath.sqrt, ranges), ("z²", ["shiftG", "sqrt"], lambda z: z * z, ranges),
        ("1/z", ["inv"], lambda z: 1 / z, ranges), ("eᶻ", ["ex"], mpmath.exp, growing),
        ("LN z", ["shiftG", "ex"], mpmath.log, ranges), ("10ᶻ", ["tenx"], lambda z: mpf(10) ** z, ranges),
        ("LOG z", ["shiftG", "tenx"], mpmath.log10, ranges),
        ("SIN z", ["sin"], mpmath.sin, growing), ("COS z", ["cos"], mpmath.cos, growing),
        ("TAN z", ["tan"], mpmath.tan, ranges),
        ("SIN⁻¹ z", ["shiftG", "sin"], mpmath.asin, ranges), ("COS⁻¹ z", ["shiftG", "cos"], mpmath.acos, ranges),
        ("TAN⁻¹ z", ["shiftG", "tan"], mpmath.atan, ranges),
        ("SINH z", hyp + ["sin"], mpmath.sinh, growing), ("COSH z", hyp + ["cos"], mpmath.cosh, growing),
        ("TANH z", hyp + ["tan"], mpmath.tanh, ranges),
        ("SINH⁻¹ z", ahyp + ["sin"], mpmath.asinh, ranges), ("COSH⁻¹ z", ahyp + ["cos"], mpmath.acosh, ranges),
        ("TANH⁻¹ z", ahyp + ["tan"], mpmath.atanh, ranges),
        ("ABS z", ["shiftG", "chs"], lambda z: mpc(abs(z), 0), ranges),
    ]
    found = [Function(name, keys, (lambda f: lambda re, im: mpc(f(mpc(re, im))))(f), rs, mode="radians", complex_=True,
                      why="the parts are formed from thirteen-digit working values, whose truncation can "
                          "carry a part across a rounding boundary")
             for name, keys, f, rs in table]
    found.append(Function(
        "yˣ complex", ["yx"], lambda a, b, c, d: mpc(a, b) ** mpc(c, d),
        [("unit", lambda rng: unit(rng) + unit(rng))], arity=4, mode="radians", complex_=True,
        why="e of the working product w × ln z, whose thirteen digits leave fewer after the point "
            "as the product grows"))
    return found


FUNCTIONS = real_functions() + trig_functions() + complex_functions()

# ----------------------------------------------------------------------------
# Running the calculator.


def seeded(name, label, seed):
    digest = hashlib.sha256(("%s|%s|%d" % (name, label, seed)).encode()).hexdigest()
    return random.Random(int(digest[:16], 16))


def arguments(function, label, sampler, count, seed):
    rng = seeded(function.name, label, seed)
    found = []
    attempts = 0
    while len(found) < count and attempts < count * 20:
        attempts += 1
        drawn = sampler(rng)
        drawn = drawn if isinstance(drawn, tuple) else (drawn,)
        keyed = tuple(ten_digits(v) for v in drawn)
        if any(v is None for v in keyed):
            continue
        try:
            exact = function.exact(*keyed)
        except (ValueError, ZeroDivisionError, mpmath.libmp.NoConvergence):
            continue
        exact = mpc(exact)
        if not function.complex and abs(exact.imag) > 0:
            continue
        largest_part = max(abs(exact.real), abs(exact.imag))
        if largest_part == 0 or largest_part < SMALLEST or largest_part > LARGEST:
            continue
        found.append((keyed, exact))
    return found


def case_keys(function, keyed):
    keys = []
    if function.complex:
        # Real part ENTER imaginary part, f I; two such for yˣ.
        for re, im in zip(keyed[0::2], keyed[1::2]):
            keys += number_keys(re) + ["enter"] + number_keys(im) + ["shiftF", "tan"]
    elif function.arity == 2:
        keys += number_keys(keyed[0]) + ["enter"] + number_keys(keyed[1])
    else:
        keys += number_keys(keyed[0])
    keys += function.keys
    if function.output == "y":
        keys.append("swap")
    keys += ["shiftF", "down:bsp", "up"]
    if function.complex:
        keys += ["shiftF", "subtract", "shiftF", "down:bsp", "up"]
    return keys


def read_value(shown, mantissa_line):
    """The ten-digit value from the SCI 9 display and the mantissa display."""
    cells = re.sub(r"[.,]", "", shown)
    exponent = int(cells[-3:].replace(" ", ""))
    digits = re.sub(r"\D", "", mantissa_line)
    if len(digits) != 10:
        raise ValueError("no mantissa in %r" % mantissa_line)
    value = mpf(int(digits)) * mpf(10) ** (exponent - 9)
    return -value if cells.startswith("-") else value


def run_function(cli, function, cases):
    prefix = ["shiftF", "d8", "d9"]  # SCI 9
    if function.mode:
        prefix += MODE_KEYS[function.mode]
    tokens = list(prefix)
    for keyed, _ in cases:
        tokens += case_keys(function, keyed)
    completed = subprocess.run([cli, "--trace", "-"], input=" ".join(tokens), capture_output=True, text=True,
                               check=True)
    lines = completed.stdout.split("\n")
    trace = [line.split("\t") for line in lines[: len(tokens)]]
    results = []
    at = len(prefix)
    for keyed, exact in cases:
        keys = case_keys(function, keyed)
        mantissas = [at + i for i, k in enumerate(keys) if k == "down:bsp"]
        values = []
        failed = False
        for index in mantissas:
            before = trace[index - 2][1]  # the function (or x<>y, Re<>Im) line
            if "Error" in before:
                failed = True
                break
            values.append(read_value(trace[index - 1][1], trace[index][1]))
        at += len(keys)
        results.append((keyed, exact, None if failed else (mpc(values[0], values[1]) if function.complex else mpc(values[0]))))
    return results


# ----------------------------------------------------------------------------
# Measuring.


def tenth_digit_unit(value):
    magnitude = abs(value)
    return mpf(10) ** (int(mpmath.floor(mpmath.log10(magnitude))) - 9)


def measure(exact, got):
    # For a complex result the larger of the two parts' errors, both in units
    # of the tenth digit of the larger part: two correctly rounded parts stay
    # within 0.5.
    scale = tenth_digit_unit(max(abs(exact.real), abs(exact.imag)))
    error = max(abs(got.real - exact.real), abs(got.imag - exact.imag)) / scale

    def rounded(part):
        if part == 0 or abs(part) < SMALLEST:
            return mpf(0)
        r = ten_digits(part)
        return LARGEST * (1 if part > 0 else -1) if r is None else r

    correct = rounded(exact.real) == got.real and rounded(exact.imag) == got.imag
    return float(error), correct


def show(value, digits=10):
    value = mpc(value)
    if value.imag == 0:
        return mpmath.nstr(value.real, digits)
    return "%s %s %si" % (mpmath.nstr(value.real, digits), "-" if value.imag < 0 else "+",
                          mpmath.nstr(abs(value.imag), digits))


def evaluate(cli, function, samples, seed):
    summary = {"function": function, "count": 0, "correct": 0, "failures": 0, "largest": 0.0, "where": None}
    for label, sampler in function.ranges:
        cases = arguments(function, label, sampler, samples, seed)
        if not cases:
            continue
        for keyed, exact, got in run_function(cli, function, cases):
            if got is None:
                summary["failures"] += 1
                continue
            error, correct = measure(exact, got)
            summary["count"] += 1
            summary["correct"] += 1 if correct else 0
            if error > summary["largest"] or summary["where"] is None:
                summary["largest"] = max(error, summary["largest"])
                summary["where"] = (label, keyed, exact, got)
    return summary


# ----------------------------------------------------------------------------
# The published table.

HEADER = """# Accuracy of the functions

Every function measured through `vexor-cli`, the way a user keys it: for each
function and each range of arguments that matters, a fixed seeded sample of
ten-digit arguments is keyed in, all ten digits of each result are read back
(the display in SCI 9 for the sign and exponent, the mantissa shown while
f PREFIX is held for the digits) and compared with the exact value from mpmath
at 40 digits.

- **Largest error** is |result − exact| in units of the tenth significant digit
  of the exact value (for a complex result, the larger of the two parts'
  errors, in units of the tenth digit of the larger part). A correctly rounded
  result is at most 0.5 from the exact value.
- **Correctly rounded** is the share of results equal to the exact value
  rounded to ten digits (for a complex result, both parts).
- **Where** gives the range, argument, exact value (to 13 digits) and result of
  the largest error, and, where it exceeds 0.55, why the error is largest there.

Arguments whose exact result underflows or overflows the calculator's range,
or lies outside the function's domain, are not sampled. Reproduce with

```sh
scripts/accuracy.py --write docs/accuracy.md     # %(samples)d arguments per range, seed %(seed)d
```

CI runs `scripts/accuracy.py --check docs/accuracy.md`, which measures the
first %(check)d arguments of every range and fails when a function's largest
error exceeds the figure published here.

| Function | Largest error | Correctly rounded | Results | Where the error is largest |
|---|---:|---:|---:|---|
"""


def where_text(summary):
    if summary["where"] is None:
        return "no sample"
    label, keyed, exact, got = summary["where"]
    function = summary["function"]
    if function.complex:
        args = ", ".join(show(mpc(re, im)) for re, im in zip(keyed[0::2], keyed[1::2]))
    else:
        args = ", ".join(mpmath.nstr(v, 10) for v in keyed)
    text = "%s: f(%s) = %s, got %s" % (label, args, show(exact, 13), show(got))
    why = function.why.get(label, "") if isinstance(function.why, dict) else function.why
    if summary["largest"] > 0.55 and why:
        text += "; " + why
    if summary["failures"]:
        text += " (%d arguments gave Error 0)" % summary["failures"]
    return text


def write_table(path, summaries, samples, seed):
    out = [HEADER % {"samples": samples, "seed": seed, "check": CHECK_SAMPLES}]
    for s in summaries:
        share = 100.0 * s["correct"] / s["count"] if s["count"] else 0.0
        out.append("| %s | %.2f | %.1f %% | %d | %s |\n" % (s["function"].name, s["largest"], share, s["count"],
                                                           where_text(s).replace("|", "\\|")))
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(out))


def published(path):
    figures = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            match = re.match(r"^\| (.+?) \| ([0-9.]+) \| ", line)
            if match:
                figures[match.group(1)] = float(match.group(2))
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cli", default=DEFAULT_CLI, help="the vexor-cli to measure (default: %(default)s)")
    parser.add_argument("--samples", type=int, help="arguments per range")
    parser.add_argument("--seed", type=int, default=15)
    parser.add_argument("--only", help="measure only the functions whose name contains this text")
    action = parser.add_mutually_exclusive_group(required=True)
    action.add_argument("--write", metavar="FILE", help="measure and write the table")
    action.add_argument("--check", metavar="FILE", help="measure a small sample and compare with the table")
    options = parser.parse_args()
    if not os.access(options.cli, os.X_OK):
        sys.exit("accuracy: no vexor-cli at %s (build it first)" % options.cli)

    samples = options.samples or (FULL_SAMPLES if options.write else CHECK_SAMPLES)
    functions = [f for f in FUNCTIONS if not options.only or options.only in f.name]
    limits = published(options.check) if options.check else {}
    started = time.monotonic()
    summaries = []
    worse = []
    for function in functions:
        summary = evaluate(options.cli, function, samples, options.seed)
        summaries.append(summary)
        share = 100.0 * summary["correct"] / summary["count"] if summary["count"] else 0.0
        print("%-14s largest %10.2f  correctly rounded %5.1f %%  (%d results)" %
              (function.name, summary["largest"], share, summary["count"]), flush=True)
        if options.check:
            limit = limits.get(function.name)
            if limit is None:
                worse.append("%s is not in %s" % (function.name, options.check))
            elif round(summary["largest"], 2) > limit:
                worse.append("%s: largest error %.2f, published %.2f (%s)" %
                             (function.name, summary["largest"], limit, where_text(summary)))
    print("%d functions in %.0f s" % (len(functions), time.monotonic() - started))
    if options.write:
        write_table(options.write, summaries, samples, options.seed)
        print("wrote %s" % options.write)
    if worse:
        print("\n".join(["accuracy: worse than published:"] + worse), file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
