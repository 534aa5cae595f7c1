#!/usr/bin/python3
"""Numbers as text for other programs, written by Python's decimal module.

Writes number_text.txt, one case a line:
    <sign +|-> <ten-digit mantissa> <power of ten of the first digit> <text>
The text: trailing zeros dropped; written out in full while the power lies in
-5 ... 9, otherwise one digit, the point and the rest, then "e" and the power.
Each text must also read back as the same number.

Run: /usr/bin/python3 tests/data/gen_number_text.py > tests/data/number_text.txt
"""

import decimal
import random

D = decimal.Decimal
decimal.getcontext().prec = 50


def text(negative, mantissa, power):
    value = D(mantissa).scaleb(power - 9).normalize()
    sign = "-" if negative else ""
    if -5 <= power <= 9:
        body = format(value, "f")
    else:
        digits = str(mantissa).rstrip("0")
        body = digits[0] + ("." + digits[1:] if len(digits) > 1 else "") + "e" + str(power)
    return sign + body


def main():
    rng = random.Random(20261216)
    cases = []
    # Every power, with a full, a short and a one-digit mantissa.
    for power in range(-99, 100):
        for mantissa in (rng.randrange(10**9, 10**10), rng.randrange(100, 1000) * 10**7, 10**9):
            cases.append((rng.random() < 0.5, mantissa, power))
    for negative, mantissa, power in cases:
        print("%s %d %d %s" % ("-" if negative else "+", mantissa, power, text(negative, mantissa, power)))


main()
