#!/usr/bin/python3
"""Reference table for the calculator's numeric functions.

Every argument is a ten-digit decimal number, exactly as the calculator holds
it; every expected value is computed with mpmath at 40 significant digits (200
for complex arguments, whose parts may differ by many orders of magnitude) and
written with 25. Radian trigonometric arguments are first reduced the way the
calculator reduces them, modulo the thirteen-digit 2 pi = 6.283185307180 with
quarters of 1.570796326795, so that the table measures the function and not
the known error of that rounded period.

Line format (one case per line, '#' starts a comment):
    group function mode arg... | re im
    group function mode arg... | fail
group names the accuracy class the test applies; mode is deg, rad, grad or '-'.

Run with /usr/bin/python3 (python3-mpmath); the output is committed as
firmware_oracle.txt beside this script.
"""

import math
import random
import sys
from decimal import Decimal, getcontext

import mpmath as mp

mp.mp.dps = 40
getcontext().prec = 60
rng = random.Random(20261216)

P13 = mp.mpf("6.283185307180")
Q13 = mp.mpf("1.570796326795")
H13 = mp.mpf("0.7853981633975")


def ten(mantissa, exponent):
    """The ten-digit number mantissa (1e9..1e10-1) x 10^(exponent - 9) as text."""
    digits = str(mantissa)
    return f"{digits[0]}.{digits[1:]}e{exponent}"


def rand_mag(lo, hi, negative_share=0.0):
    """A ten-digit number with log10 magnitude uniform in [lo, hi)."""
    e10 = rng.uniform(lo, hi)
    exponent = math.floor(e10)
    mantissa = int(10 ** (e10 - exponent) * 1e9)
    mantissa = min(max(mantissa, 10**9), 10**10 - 1)
    text = ten(mantissa, exponent)
    if rng.random() < negative_share:
        text = "-" + text
    return text


def dec(text):
    return Decimal(text)


def mpv(text):
    return mp.mpf(text)


def quantise(value):
    """A real value rounded half away from zero to ten significant digits, as text."""
    d = Decimal(str(value)) if not isinstance(value, Decimal) else value
    if d == 0:
        return "0"
    sign = "-" if d < 0 else ""
    d = abs(d)
    exponent = d.adjusted()
    scaled = (d.scaleb(9 - exponent)).to_integral_value(rounding="ROUND_HALF_UP")
    if scaled == 10**10:
        scaled = 10**9
        exponent += 1
    return sign + ten(int(scaled), exponent)


def fmt(v):
    v = mp.mpf(v)
    if v == 0:
        return "0"
    return mp.nstr(v, 25, min_fixed=1, max_fixed=0, strip_zeros=False)


rows = []


def row(group, fn, mode, args, result):
    if result is None:
        rows.append(f"{group} {fn} {mode} {' '.join(args)} | fail")
        return
    if isinstance(result, tuple):
        re, im = result
    else:
        re, im = result, 0
    rows.append(f"{group} {fn} {mode} {' '.join(args)} | {fmt(re)} {fmt(im)}")


def guarded(f, *a):
    try:
        return f(*a)
    except (ValueError, ZeroDivisionError):
        return None


# ---- angle handling -------------------------------------------------------

def reduced_radians(x):
    """x as the calculator sees it after reducing with the 13-digit pi."""
    ax = abs(x)
    r = ax % P13 if ax >= 1 else ax
    q = int(mp.floor(r / Q13))
    phi = r - q * Q13
    if phi >= H13:
        part = mp.pi / 2 - (Q13 - phi)
    else:
        part = phi
    theta = q * mp.pi / 2 + part
    return -theta if x < 0 else theta


def to_radians(text, mode):
    """The angle in radians; degrees and grads are first reduced exactly by
    whole turns, as the calculator does, so that huge angles keep their digits."""
    if mode == "rad":
        return reduced_radians(mpv(text))
    turn = Decimal(360) if mode == "deg" else Decimal(400)
    d = Decimal(text)
    r = abs(d) % turn
    t = mp.mpf(str(r)) * 2 * mp.pi / mp.mpf(str(turn))
    return -t if d < 0 else t


def quarter_turns(text, mode):
    """The number of quarter turns when the angle is an exact multiple of one."""
    if mode == "rad":
        return None
    quarter = Decimal(90) if mode == "deg" else Decimal(100)
    d = Decimal(text)
    if d % quarter != 0:
        return None
    return int((d / quarter) % 4)


def from_radians(angle, mode):
    if mode == "rad":
        return angle
    if mode == "deg":
        return angle * 180 / mp.pi
    return angle * 200 / mp.pi


def near_integer_multiple(quarter_text, lo, hi):
    """A ten-digit number a small distance from k quarters."""
    k = rng.randint(lo, hi)
    base = Decimal(quarter_text) * k
    delta = Decimal(rand_mag(-9, -1, 0.5))
    return quantise(base + delta * max(abs(base), 1))


MODES = ["deg", "rad", "grad"]

# ---- real functions -------------------------------------------------------

N = 120

for _ in range(N):
    a = rand_mag(-99, 99)
    row("basic", "sqrt", "-", [a], mp.sqrt(mpv(a)))
for _ in range(N):
    a = rand_mag(-49, 49, 0.5)
    row("basic", "square", "-", [a], mpv(a) ** 2)
for _ in range(N):
    a = rand_mag(-99, 99, 0.5)
    row("basic", "reciprocal", "-", [a], 1 / mpv(a))
for _ in range(N):
    a = rand_mag(-12, math.log10(230), 0.5)
    row("basic", "exp", "-", [a], mp.exp(mpv(a)))
for _ in range(N // 2):
    a = rand_mag(-12, 1.99, 0.5)
    row("tenx", "tenX", "-", [a], mp.power(10, mpv(a)))
for fn, f in (("ln", mp.log), ("log", mp.log10)):
    for _ in range(N):
        a = rand_mag(-99, 99)
        if mpv(a) == 1:
            continue
        row("basic", fn, "-", [a], f(mpv(a)))
    for _ in range(N // 3):
        a = quantise(1 + Decimal(rand_mag(-9, -1)))
        row("basic", fn, "-", [a], f(mpv(a)))
    for _ in range(N // 3):
        a = quantise(1 - Decimal(rand_mag(-9, -0.3)))
        row("below1", fn, "-", [a], f(mpv(a)))

for _ in range(N):
    y = rand_mag(-5, 5)
    x = rand_mag(-5, 1.7, 0.5)
    v = mpv(x) * mp.log(mpv(y))
    if abs(v) > 225:
        continue
    row("power", "power", "-", [y, x], mp.power(mpv(y), mpv(x)))
for _ in range(N // 3):
    y = rand_mag(-3, 3, 1.0)
    n = rng.randint(-30, 30)
    if abs(n * math.log(abs(float(y)))) > 225:
        continue
    row("power", "power", "-", [y, quantise(Decimal(n))], mp.power(mpv(y), n))

for mode in MODES:
    quarter = {"deg": "90", "rad": "1.570796327", "grad": "100"}[mode]
    for _ in range(N):
        if rng.random() < 0.3:
            a = near_integer_multiple(quarter, -8, 8)
        else:
            hi = {"deg": 20, "rad": 15, "grad": 20}[mode] if rng.random() < 0.3 else 3
            a = rand_mag(-9, hi, 0.5)
        if mp.mpf(a) == 0:
            continue
        q = quarter_turns(a, mode)
        if q is not None:
            # Exact multiples of a quarter turn have exact values.
            sin_v, cos_v = [(0, 1), (1, 0), (0, -1), (-1, 0)][q]
            row("trig", "sin", mode, [a], sin_v)
            row("trig", "cos", mode, [a], cos_v)
            if cos_v != 0:
                row("trig", "tan", mode, [a], 0)
            continue
        t = to_radians(a, mode)
        row("trig", "sin", mode, [a], mp.sin(t))
        row("trig", "cos", mode, [a], mp.cos(t))
        row("trig", "tan", mode, [a], mp.tan(t))
    for _ in range(N):
        if rng.random() < 0.3:
            a = quantise(1 - Decimal(rand_mag(-9, -1)))
        else:
            a = rand_mag(-12, 0)
        if rng.random() < 0.5:
            a = "-" + a
        x = mpv(a)
        if abs(x) > 1:
            continue
        row("trig", "asin", mode, [a], from_radians(mp.asin(x), mode))
        row("trig", "acos", mode, [a], from_radians(mp.acos(x), mode))
    for _ in range(N):
        a = rand_mag(-20, 20, 0.5)
        row("trig", "atan", mode, [a], from_radians(mp.atan(mpv(a)), mode))
    for _ in range(N // 2):
        x = rand_mag(-20, 20, 0.5)
        y = rand_mag(-20, 20, 0.5)
        X, Y = mpv(x), mpv(y)
        row("trig", "toPolar", mode, [x, y], (mp.hypot(X, Y), from_radians(mp.atan2(Y, X), mode)))
    for _ in range(N // 2):
        r = rand_mag(-10, 10, 0.2)
        hi = {"deg": 4, "rad": 2, "grad": 4}[mode]
        th = rand_mag(-6, hi, 0.5)
        t = to_radians(th, mode)
        row("trig", "toRectangular", mode, [r, th], (mpv(r) * mp.cos(t), mpv(r) * mp.sin(t)))

for _ in range(N):
    a = rand_mag(-12, math.log10(230), 0.5)
    x = mpv(a)
    row("basic", "sinh", "-", [a], mp.sinh(x))
    row("basic", "cosh", "-", [a], mp.cosh(x))
    row("basic", "tanh", "-", [a], mp.tanh(x))
for _ in range(N):
    a = rand_mag(-12, 99, 0.5)
    row("basic", "asinh", "-", [a], mp.asinh(mpv(a)))
for _ in range(N):
    if rng.random() < 0.4:
        a = quantise(1 + Decimal(rand_mag(-9, 0)))
    else:
        a = rand_mag(0, 99)
    row("basic", "acosh", "-", [a], mp.acosh(mpv(a)))
for _ in range(N):
    if rng.random() < 0.3:
        a = quantise(1 - Decimal(rand_mag(-9, -1)))
    else:
        a = rand_mag(-12, 0)
    if rng.random() < 0.5:
        a = "-" + a
    row("basic", "atanh", "-", [a], mp.atanh(mpv(a)))

for n in range(0, 70):
    row("factorial", "factorial", "-", [quantise(Decimal(n))], mp.factorial(n))
for _ in range(N):
    if rng.random() < 0.3:
        a = "-" + rand_mag(-5, 1.99)
        if mp.mpf(a) == mp.floor(mp.mpf(a)):
            continue
    else:
        a = rand_mag(-5, math.log10(69.5))
    x = mpv(a)
    if x == int(x):
        continue
    row("factorial", "factorial", "-", [a], mp.gamma(x + 1))

for _ in range(N // 3):
    # just beside the poles of the gamma function
    k = rng.randint(1, 60)
    a = quantise(Decimal(-k) + Decimal(rand_mag(-7, -1, 0.5)))
    x = mpv(a)
    if x == int(x):
        continue
    row("factorial", "factorial", "-", [a], mp.gamma(x + 1))

for _ in range(N):
    a = rand_mag(-99, 97, 0.5)
    row("basic", "toRadians", "-", [a], mpv(a) * mp.pi / 180)
    row("basic", "toDegrees", "-", [a], mpv(a) * 180 / mp.pi)


def hms(d):
    sign = -1 if d < 0 else 1
    d = abs(d)
    h = int(d)
    f = (d - h) * 60
    m = int(f)
    s = (f - m) * 60
    return sign * (Decimal(h) + Decimal(m) / 100 + s / 10000)


def hours(d):
    sign = -1 if d < 0 else 1
    d = abs(d)
    h = int(d)
    f = (d - h) * 100
    m = int(f)
    s = (f - m) * 100
    return sign * (Decimal(h) + Decimal(m) / 60 + s / 3600)


for _ in range(N):
    a = rand_mag(-4, 8.9, 0.3)
    row("hms", "toHMS", "-", [a], mp.mpf(str(hms(dec(a)))))
    b = rand_mag(-4, 8.9, 0.3)
    row("hours", "toHours", "-", [b], mp.mpf(str(hours(dec(b)))))

for _ in range(N):
    y = rand_mag(-40, 40, 0.5)
    x = rand_mag(-40, 40, 0.5)
    row("basic", "percent", "-", [y, x], mpv(x) * mpv(y) / 100)
    y = rand_mag(-20, 20, 0.5)
    x = rand_mag(-20, 20, 0.5)
    row("basic", "deltaPercent", "-", [y, x], (mpv(x) - mpv(y)) / mpv(y) * 100)

for _ in range(N):
    if rng.random() < 0.3:
        y = rng.randint(10**6, 10**10 - 1)
        x = rng.randint(0, 6)
    else:
        y = rng.randint(0, 120)
        x = rng.randint(0, y)
    for fn, f in (("permutations", math.perm), ("combinations", math.comb)):
        v = f(y, x)
        if v >= 10**100:
            continue
        row("products", fn, "-", [quantise(Decimal(y)), quantise(Decimal(x))], mp.mpf(v))

# ---- complex functions ----------------------------------------------------


def rand_complex(lo=-3, hi=1.3):
    return rand_mag(lo, hi, 0.5), rand_mag(lo, hi, 0.5)


COMPLEX = [
    ("csqrt", mp.sqrt), ("csquare", lambda z: z * z), ("creciprocal", lambda z: 1 / z),
    ("cexp", mp.exp), ("ctenX", lambda z: mp.power(10, z)), ("cln", mp.log), ("clog", mp.log10),
    ("csin", mp.sin), ("ccos", mp.cos), ("ctan", mp.tan), ("casin", mp.asin), ("cacos", mp.acos),
    ("catan", mp.atan), ("csinh", mp.sinh), ("ccosh", mp.cosh), ("ctanh", mp.tanh),
    ("casinh", mp.asinh), ("cacosh", mp.acosh), ("catanh", mp.atanh), ("cabs", abs),
]

for name, f in COMPLEX:
    for _ in range(N // 2):
        lo, hi = (-3, 1.3)
        if name in ("ctenX",):
            hi = 1.0
        x, y = rand_complex(lo, hi)
        with mp.workdps(200):
            z = mp.mpc(mpv(x), mpv(y))
            v = f(z)
        row("complex", name, "-", [x, y], (mp.re(v), mp.im(v)))

# Large and tiny magnitudes, where the function stays in range.
WIDE = ["csqrt", "creciprocal", "cln", "clog", "catan", "casin", "cacos", "casinh", "cacosh",
        "catanh", "cabs"]
FUNCS = dict(COMPLEX)
for name in WIDE:
    for _ in range(N // 3):
        x, y = rand_complex(-40, 40)
        # Parts of very different size cancel inside the library's complex
        # formulas; enough working digits keep the smaller part exact.
        with mp.workdps(200):
            z = mp.mpc(mpv(x), mpv(y))
            v = FUNCS[name](z)
        row("complex", name, "-", [x, y], (mp.re(v), mp.im(v)))
for _ in range(N // 3):
    x, y = rand_complex(-40, 40)
    z = mp.mpc(mpv(x), mpv(y))
    row("complex", "csquare", "-", [x, y], (mp.re(z * z), mp.im(z * z)))
for _ in range(N // 3):
    x = rand_mag(-12, math.log10(220), 0.5)
    y = rand_mag(-12, 1, 0.5)
    v = mp.exp(mp.mpc(mpv(x), mpv(y)))
    row("complex", "cexp", "-", [x, y], (mp.re(v), mp.im(v)))

# Beside the branch points +-1, +-i and 0.
BRANCHES = {
    "casin": ["1", "-1"], "cacos": ["1", "-1"], "catanh": ["1", "-1"], "cacosh": ["1", "-1"],
    "catan": ["i", "-i"], "casinh": ["i", "-i"], "cln": ["0"], "clog": ["0"], "csqrt": ["0"],
}
FUNCS = dict(COMPLEX)
for name, points in BRANCHES.items():
    for _ in range(N // 3):
        point = rng.choice(points)
        base = {"1": (1, 0), "-1": (-1, 0), "i": (0, 1), "-i": (0, -1), "0": (0, 0)}[point]
        dx = Decimal(rand_mag(-8, -1, 0.5))
        dy = Decimal(rand_mag(-8, -1, 0.5))
        x = quantise(Decimal(base[0]) + dx)
        y = quantise(Decimal(base[1]) + dy)
        with mp.workdps(200):
            z = mp.mpc(mpv(x), mpv(y))
            v = FUNCS[name](z)
        row("complex", name, "-", [x, y], (mp.re(v), mp.im(v)))

for _ in range(N):
    a, b = rand_complex(-2, 1)
    c, d = rand_complex(-2, 0.7)
    if rng.random() < 0.3:
        d = "0"
    with mp.workdps(200):
        z = mp.mpc(mpv(a), mpv(b))
        w = mp.mpc(mpv(c), mpv(d))
        v = mp.exp(w * mp.log(z))
    if abs(v) > mp.mpf("1e90") or abs(v) < mp.mpf("1e-90"):
        continue
    row("complex", "cpower", "-", [a, b, c, d], (mp.re(v), mp.im(v)))

for name, f in (("cmultiply", lambda p, q: p * q), ("cdivide", lambda p, q: p / q)):
    for _ in range(N // 2):
        a, b = rand_complex(-20, 20)
        c, d = rand_complex(-20, 20)
        v = f(mp.mpc(mpv(a), mpv(b)), mp.mpc(mpv(c), mpv(d)))
        row("complex", name, "-", [a, b, c, d], (mp.re(v), mp.im(v)))

# ---- domain errors --------------------------------------------------------
for fn, mode, args in [
    ("sqrt", "-", ["-4"]), ("ln", "-", ["0"]), ("ln", "-", ["-1"]), ("log", "-", ["0"]),
    ("reciprocal", "-", ["0"]), ("asin", "deg", ["1.000000001"]), ("acos", "rad", ["-2"]),
    ("acosh", "-", ["0.5"]), ("atanh", "-", ["1.5"]), ("power", "-", ["0", "0"]),
    ("power", "-", ["-8", "3.333333333e-1"]), ("power", "-", ["0", "-2"]),
    ("deltaPercent", "-", ["0", "5"]), ("combinations", "-", ["2", "5"]),
    ("combinations", "-", ["2.5", "1"]), ("permutations", "-", ["5", "-1"]),
    ("creciprocal", "-", ["0", "0"]), ("cln", "-", ["0", "0"]), ("cpower", "-", ["0", "0", "-1", "0"]),
]:
    row("fail", fn, mode, args, None)

header = __doc__.strip().splitlines()
out = ["# " + line if line else "#" for line in header]
out.append(f"# generated by gen_firmware_oracle.py, mpmath {mp.__version__}, seed 20261216")
out.extend(rows)
sys.stdout.write("\n".join(out) + "\n")
