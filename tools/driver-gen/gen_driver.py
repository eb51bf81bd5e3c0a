#!/usr/bin/env python3
"""gen_driver.py - writes a direct-coded LALR(1) parser from the tables bison wrote for a grammar.

Usage: gen_driver.py TABLES OUTPUT [--stats]

TABLES is what bison writes for the grammar with the skeleton direct.m4 beside this script:
the automaton's tables as yacc.c would compress them, the symbols, and the C code of the
prologue, yydestruct, the rule actions and the epilogue. OUTPUT becomes a C/C++ source that
holds that code and a yyparse with the same automaton, whose states are pieces of straight-line
code joined by jumps:

- the lookahead is read in one place and translated to its symbol kind once, when it is read;
- a state whose only move is its default reduction performs it without a lookahead, and a
  state that needs one reads it only when none is held, as yacc.c's driver does; each state's
  code comes in the variants that run (lookahead held or not), so nothing tests for one;
- a state with a lookahead does what the tables say for it: shift, an explicit reduction, the
  default reduction (also on a token that turns out invalid afterwards), or the syntax error;
  the choice is one indexed jump (a switch where the compiler has no label addresses);
- after a reduction the goto is a direct jump where every state that can lie below the rule's
  symbols leads to the same state, else one indexed jump on that state;
- a chain of unit rules without actions whose gotos are direct (note_octave: note_acc, ...) is
  followed at generation time for each lookahead: the first state's jump on the token goes
  straight to what the last state of the chain does with it, with that state on the stack;
  so does a reduction with an action and a direct goto that leads to a few moves only, its
  code written once for each of them that goes on by further reductions; where the goto of
  such a reduction is by table, its copy for one lookahead has a table of its own, which sends
  each state below to what the target does with that token (at most kCopies copies of one
  reduction), and a state that only reduces, by a rule with an action, gets such copies too;
- the stack limit is tested only where the stack grows (a shift, an empty rule), at the same
  push as in yacc.c, so the overflow is found at the same point of the input;
- a syntax error, an overflow, the scanner's YYerror token and YYACCEPT, YYABORT, YYERROR and
  YYNOMEM in actions end the parse through the same yyerror calls, results and yydestruct
  calls, in the same order, as yacc.c's driver (there are no error-recovery rules to resume).

For diagnostics it also emits the tables in bison's compressed form, the symbols' names and
yydirect_expected, which finds the token kinds the grammar would have taken where a syntax
error was found. It replays the reductions made on the offending lookahead from the state
that read it, so that a default reduction taken on that lookahead does not hide tokens that
were acceptable before it. Where the grammar defines YYDIRECT_SYNTAX_ERROR, the driver calls
it before yyerror with those kinds and the states on the stack; nothing of this runs on a
valid input.

Only what this driver reproduces exactly is accepted: a pull parser without locations, with
"%define parse.error simple", without error rules and without actions that look at or
change the lookahead (yychar, yyclearin, YYBACKUP). Anything else stops the generator.

Python 3 standard library only: the build runs it right after bison.
"""

import re
import sys

# Symbol kinds bison gives its own symbols.
KIND_EMPTY = -2
KIND_EOF = 0
KIND_ERROR = 1
KIND_UNDEF = 2

# Identifiers that name the internals of yacc.c's driver; an action using one of them cannot be
# carried over unchanged.
UNSUPPORTED_IN_ACTIONS = ("yychar", "yyclearin", "YYBACKUP", "yystate", "yyssp", "yyss",
                          "yyvs", "yytoken", "yyerrstatus", "yylen", "yyn")
# Control macros of actions: they need the length of the rule being reduced at hand.
ACTION_CONTROL = ("YYACCEPT", "YYABORT", "YYERROR", "YYNOMEM")


class GenError(Exception):
    pass


# --- Reading bison's output ---------------------------------------------------------------

class Symbol:
    def __init__(self, number, kind, code, vtype, has_destructor, tag):
        self.number = number
        self.kind = kind              # e.g. YYSYMBOL_NUMBER
        self.code = code              # token code, None for a nonterminal
        self.vtype = vtype            # union member of its value, None when untyped
        self.has_destructor = has_destructor
        self.tag = tag                # the name bison prints


class Action:
    def __init__(self, rule, comment, code):
        self.rule = rule
        self.comment = comment        # "lhs: rhs" as bison writes it
        self.code = code              # lines, bison's $-markers still in place


class Tables:
    """Everything bison wrote: constants, symbols, tables, names and code sections."""

    def __init__(self, path):
        self.path = path
        self.consts = {}
        self.names = {}
        self.symbols = []
        self.tables = {}
        self.sections = {}
        self.actions = {}
        self.formals = "void"
        self.lexcall = None
        self.errorargs = ""
        self.userargs = ""
        self.pure = 0
        self._read(path)

    def _read(self, path):
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        if not lines or lines[0] != "@direct-tables 1":
            raise GenError("%s: not written by the direct.m4 skeleton" % path)
        i = 1
        target = None      # list that receives code lines
        while i < len(lines):
            line = lines[i]
            i += 1
            if not line.startswith("@") or line == "@resync":
                if target is None:
                    if line.strip():
                        raise GenError("%s:%d: text outside any section" % (path, i))
                    continue
                target.append(line)
                continue
            word, _, rest = line[1:].partition(" ")
            if word == "name":
                key, _, value = rest.partition(" ")
                self.names[key] = value
            elif word == "pure":
                self.pure = int(rest)
            elif word == "const":
                key, _, value = rest.partition(" ")
                self.consts[key] = int(value)
            elif word == "symbol":
                parts = rest.split(" ", 5)
                self.symbols.append(Symbol(
                    int(parts[0]), parts[1],
                    None if parts[2] == "-" else int(parts[2]),
                    None if parts[3] == "-" else parts[3],
                    parts[4] == "1", parts[5]))
            elif word == "table":
                values = []
                while i < len(lines) and not lines[i].startswith("@"):
                    values.extend(int(v) for v in re.split(r"[\s,]+", lines[i]) if v)
                    i += 1
                self.tables[rest] = values
            elif word == "formals":
                self.formals = rest
            elif word == "lexcall":
                self.lexcall = rest
            elif word == "errorargs":
                self.errorargs = rest
            elif word == "userargs":
                self.userargs = rest
            elif word == "section":
                target = self.sections.setdefault(rest, [])
            elif word == "action":
                number, _, comment = rest.partition(" ")
                act = Action(int(number), comment.strip(), [])
                self.actions[act.rule] = act
                target = act.code
            elif word == "end":
                target = None
            else:
                raise GenError("%s:%d: unknown directive @%s" % (path, i, word))
        for key in ("final", "last", "ntokens", "nnts", "nrules", "nstates", "maxutok",
                    "pact_ninf", "table_ninf"):
            if key not in self.consts:
                raise GenError("%s: constant %s missing" % (path, key))
        for key in ("translate", "pact", "defact", "pgoto", "defgoto", "table", "check",
                    "stos", "r1", "r2"):
            if key not in self.tables:
                raise GenError("%s: table %s missing" % (path, key))
        if self.lexcall is None:
            raise GenError("%s: the call of the scanner is missing" % path)
        self.symbols.sort(key=lambda s: s.number)
        if [s.number for s in self.symbols] != list(range(len(self.symbols))):
            raise GenError("%s: symbols are not numbered 0..n-1" % path)


# --- The automaton ------------------------------------------------------------------------

class Automaton:
    """The tables decoded into moves, with the transitions that a parse can take."""

    def __init__(self, t):
        c = t.consts
        self.t = t
        self.nstates = c["nstates"]
        self.ntokens = c["ntokens"]
        self.final = c["final"]
        tb = t.tables
        self.stos = tb["stos"]
        self.r1 = tb["r1"]
        self.r2 = tb["r2"]
        if len(self.stos) != self.nstates or len(tb["pact"]) != self.nstates:
            raise GenError("table sizes do not match the number of states")
        if tb["translate"][0] != KIND_EOF:
            raise GenError("token code 0 is not the end of input")
        # Per state: None when the state reduces without a lookahead, else a map from token
        # kind to ("shift", state) / ("reduce", rule) / ("error",) for the explicit entries.
        self.moves = []
        self.default = []   # default reduction, 0 when the default is a syntax error
        for s in range(self.nstates):
            self.default.append(tb["defact"][s])
            base = tb["pact"][s]
            if base == c["pact_ninf"]:
                self.moves.append(None)
                continue
            row = {}
            for tok in range(self.ntokens):
                i = base + tok
                if 0 <= i <= c["last"] and tb["check"][i] == tok:
                    v = tb["table"][i]
                    if v == c["table_ninf"]:
                        row[tok] = ("error",)
                    elif v > 0:
                        row[tok] = ("shift", v)
                    else:
                        row[tok] = ("reduce", -v)
            self.moves.append(row)
        for s, row in enumerate(self.moves):
            if row is not None and KIND_ERROR in row:
                raise GenError("state %d acts on the error token: error recovery rules are "
                               "not supported" % s)
            if row is None and self.default[s] == 0 and s != self.final:
                raise GenError("state %d has neither moves nor a default reduction" % s)
        self._transitions()

    def goto(self, u, lhs):
        tb = self.t.tables
        nt = lhs - self.ntokens
        i = tb["pgoto"][nt] + u
        if 0 <= i <= self.t.consts["last"] and tb["check"][i] == u:
            return tb["table"][i]
        return tb["defgoto"][nt]

    def reductions(self, s):
        """The rules that state s can reduce."""
        rules = set()
        if self.default[s]:
            rules.add(self.default[s])
        if self.moves[s] is not None:
            for m in self.moves[s].values():
                if m[0] == "reduce":
                    rules.add(m[1])
        return sorted(rules)

    def _transitions(self):
        """Finds every transition a parse can take and, for each state and rule it reduces,
        the states that can lie below the rule's symbols. Shifts come from the tables; a goto
        from u on A exists when a reduction to A can uncover u, which depends on the gotos
        found so far: iterate to the fixpoint."""
        preds = [set() for _ in range(self.nstates)]
        for s, row in enumerate(self.moves):
            if row is None:
                continue
            for m in row.values():
                if m[0] == "shift":
                    preds[m[1]].add(s)
        self.uncovered = {}
        changed = True
        while changed:
            changed = False
            for s in range(self.nstates):
                for r in self.reductions(s):
                    if r == 1:
                        continue  # $accept: accepted on entering the final state instead
                    below = {s}
                    for _ in range(self.r2[r]):
                        below = set().union(*(preds[p] for p in below)) if below else set()
                    self.uncovered[(s, r)] = below
                    for u in below:
                        n = self.goto(u, self.r1[r])
                        if u not in preds[n]:
                            preds[n].add(u)
                            changed = True
        self.preds = preds
        # The states a parse can reach, from state 0.
        succ = [set() for _ in range(self.nstates)]
        for n, ps in enumerate(preds):
            for p in ps:
                succ[p].add(n)
        seen = {0}
        work = [0]
        while work:
            s = work.pop()
            for n in succ[s]:
                if n not in seen:
                    seen.add(n)
                    work.append(n)
        self.reachable = sorted(seen)

    def targets(self, s, r):
        """Goto targets of reducing r in s: {uncovered state: target}."""
        lhs = self.r1[r]
        return {u: self.goto(u, lhs) for u in sorted(self.uncovered[(s, r)])}


# --- Which values are ever looked at --------------------------------------------------------

RHS_MARK = re.compile(r"/\*@rhs (-?\d+) (\S+)@\*/")
LHS_MARK = re.compile(r"/\*@lhs@\*/")


def observed_symbols(t):
    """Symbols whose values someone reads: typed symbols, symbols with a destructor, and
    symbols whose values an action reads with an explicit type. None means all of them (an
    action reads a value below its rule, whose symbol bison does not know)."""
    seen = {s.number for s in t.symbols if s.vtype is not None or s.has_destructor}
    for act in t.actions.values():
        for line in act.code:
            for m in RHS_MARK.finditer(line):
                if m.group(2) == "-":
                    return None
                seen.add(int(m.group(2)))
    return seen


# --- Writing the parser -------------------------------------------------------------------
#
# Each state's code comes in up to two variants: with a lookahead held (HELD) and with none
# (EMPTY). A shift leaves none; a reduction made on a lookahead leaves it held; a reduction made
# without one keeps what was there. Which variant runs is known where the code jumps, so no
# state tests whether a lookahead is held, and yytoken is kept up to date only where the parse
# ends (the clean-up there releases the lookahead when one is held).
#
# Labels: yyS<n> shifts into state n; yyG<n><v> (yyGc<n><v> with the stack test, after an
# empty rule) enters n by a goto in variant v; yyB<n><v> is n's code in variant v; yyR<s>_<r><v>
# reduces rule r in state s. A state that needs a lookahead and holds none sets yyrow and
# jumps to yyread, which reads and translates the token and dispatches on the pair of state
# and token at once.

HELD = "h"
EMPTY = "e"


def int_type(lo, hi):
    for name, a, b in (("yytype_int8", -128, 127), ("yytype_uint8", 0, 255),
                       ("yytype_int16", -32768, 32767), ("yytype_uint16", 0, 65535)):
        if a <= lo and hi <= b:
            return name
    return "int"


def c_comment(text):
    return "/* " + text.replace("*/", "* /") + " */"


class Writer:
    def __init__(self, t, a, output, stats):
        self.t = t
        self.a = a
        self.output = output
        self.stats = stats
        self.lines = []
        self.observed = observed_symbols(t)
        for act in t.actions.values():
            text = "\n".join(act.code)
            for word in UNSUPPORTED_IN_ACTIONS:
                if re.search(r"\b%s\b" % word, text):
                    raise GenError("the action of rule %d (%s) uses %s, which the direct-coded "
                                   "driver does not provide" % (act.rule - 1, act.comment, word))
        self.nt = a.ntokens
        self.gotos_direct = 0
        self.gotos_switched = 0
        self.goto_tables = set()  # nonterminals whose gotos need a table
        self._plan()
        # The states that dispatch on a lookahead, numbered densely: one table of jump targets
        # has a row of every token kind for each of them.
        self.row = {}
        for s in range(a.nstates):
            if a.moves[s] is not None and s != a.final and \
                    any((s, v) in self.variants for v in (HELD, EMPTY)):
                self.row[s] = len(self.row)
        self.goto_jumps = {}  # (lhs, variant, entry) -> {state below: label}
        self.fused = {}  # label -> (state, label): the end of a chain of unit rules
        self.followed = {}  # label -> (state, rule, state reached, label): see move_label
        # Reductions with a lookahead known whose goto is by table: label -> (state, rule,
        # table); per table, its nonterminal and the way on from each target and from each
        # state below (see table_followed).
        self.tabled = {}
        self.token_gotos = {}  # name -> (nonterminal, {target: label}, {state below: label})
        self.token_goto_names = {}  # (nonterminal, ((target, label), ...)) -> name
        self.copies = {}  # (state, rule) -> the labels of its copies made by entered
        self.memo = {}  # ("entered" or "move", state, token kind) -> label

    # What runs ---------------------------------------------------------------------------------

    def _plan(self):
        """The variants of every state that a parse can run, from state 0 without a lookahead."""
        a = self.a
        seen = set()
        self.checked = set()  # (state, variant) entered after an empty rule
        work = [(0, EMPTY)]
        while work:
            s, v = work.pop()
            if (s, v) in seen:
                continue
            seen.add((s, v))
            if s == a.final:
                continue
            row = a.moves[s]
            if row is None:
                work.extend(self._after_reduce(s, a.default[s], v))
                continue
            for tok in range(self.nt):
                m = self.move(s, tok)
                if m[0] == "shift":
                    work.append((m[1], EMPTY))
                elif m[0] == "reduce":
                    work.extend(self._after_reduce(s, m[1], HELD))
        self.variants = seen

    def _after_reduce(self, s, r, v):
        n = self.a.r2[r]
        out = []
        for t in set(self.a.targets(s, r).values()):
            out.append((t, v))
            if n == 0:
                self.checked.add((t, v))
        return out

    def move(self, s, tok):
        """What state s (one that needs a lookahead) does with token kind tok."""
        if tok == KIND_ERROR:
            return ("abandon",)
        m = self.a.moves[s].get(tok)
        if m is None:
            return ("reduce", self.a.default[s]) if self.a.default[s] else ("error",)
        return m

    def unit_target(self, s, r):
        """The one state that reducing r in s leads to, when r is a unit rule without an action
        whose goto is direct: such a reduction leaves the stack as it was but for its top
        state. None otherwise."""
        if r == 1 or self.a.r2[r] != 1 or r in self.t.actions or self.uses_control(r):
            return None
        targets = set(self.a.targets(s, r).values())
        t = targets.pop() if len(targets) == 1 else None
        return None if t == self.a.final else t

    # How many reductions one move on a lookahead may follow at generation time: far more
    # than a chain of this grammar's reductions on one token, a bound for any other grammar.
    kFollowDepth = 24
    # Copies of one reduction made for known lookaheads, one per way on (each holds the
    # action's code, and one whose goto is by table a table of its own).
    kCopies = 8

    def entered(self, t, tok, depth=0):
        key = ("entered", t, tok)
        if key not in self.memo:
            self.memo[key] = self.entered_new(t, tok, depth)
        return self.memo[key]

    def entered_new(self, t, tok, depth):
        """Where to go on entering state t by a goto with token kind tok held: t's own entry,
        or, where unit rules without actions follow whatever the token, what the last state
        of their chain does with it, that state put on the stack first. A state that only
        reduces, by a rule with an action, gets a copy of that reduction which goes on to
        what its goto's target does with the token (the state itself is popped at once, so
        it is not written)."""
        if self.a.moves[t] is None:
            r = self.a.default[t]
            t2 = self.unit_target(t, r)
            if t2 is not None:
                return self.entered(t2, tok, depth + 1)
            return self.reduced_copy(t, r, tok, depth) or "yyG%d%s" % (t, HELD)
        m = self.move(t, tok)
        if m[0] == "reduce":
            t2 = self.unit_target(t, m[1])
            if t2 is not None:
                return self.entered(t2, tok, depth + 1)
        then = self.move_label(t, tok, depth + 1)
        label = "yyF%d_%s" % (t, then)
        self.fused[label] = (t, then)
        return label

    def followable(self, r, depth):
        """Whether a reduction of rule r can be copied for a known lookahead."""
        return not (r == 1 or self.a.r2[r] < 1 or self.uses_control(r) or
                    depth > self.kFollowDepth)

    def reduced_copy(self, t, r, tok, depth):
        """The copy of the default reduction of a state t without moves for token kind tok held:
        its goto leads to what the target does with tok. None where that does not apply."""
        a = self.a
        if not self.followable(r, depth):
            return None
        targets = set(a.targets(t, r).values())
        if a.final in targets:
            return None
        if len(targets) == 1:
            t2 = targets.pop()
            then = self.entered(t2, tok, depth + 1)
            label = "yyR%d_%d%s_%s" % (t, r, HELD, then)
            self.followed[label] = (t, r, t2, then)
            return self.counted_copy(t, r, label)
        return self.table_followed(t, r, tok, depth)

    def counted_copy(self, s, r, label):
        """label, a copy of the reduction of r in s, unless enough copies of it were made (then
        None)."""
        made = self.copies.setdefault((s, r), set())
        if label not in made and len(made) >= self.kCopies:
            return None
        made.add(label)
        return label

    def table_followed(self, s, r, tok, depth):
        """A copy of the reduction of r in s for token kind tok held, where the goto depends on
        the state below the rule's symbols: a table of its own sends each state below to what
        the goto's target does with tok, instead of to the target's dispatch on the token.
        None where that does not apply."""
        a = self.a
        if not self.followable(r, depth):
            return None
        targets = a.targets(s, r)
        distinct = sorted(set(targets.values()))
        if len(distinct) < 2 or a.final in distinct:
            return None
        by_target = {tgt: self.entered(tgt, tok, depth + 1) for tgt in distinct}
        lhs = a.r1[r]
        key = (lhs, tuple(sorted(by_target.items())))
        name = self.token_goto_names.get(key, "yygoto%dh_%d" % (lhs, len(self.token_goto_names)))
        label = "yyR%d_%d%s_%s" % (s, r, HELD, name[len("yygoto"):])
        if self.counted_copy(s, r, label) is None:
            return None
        name = self.token_goto_names.get(key)
        if name is None:
            name = "yygoto%dh_%d" % (lhs, len(self.token_goto_names))
            self.token_goto_names[key] = name
            self.token_gotos[name] = (lhs, by_target, {})
        # The entry of a state below is that of its target, whichever rule uncovers it.
        self.token_gotos[name][2].update({u: by_target[tgt] for u, tgt in targets.items()})
        self.goto_tables.add(lhs)
        self.tabled[label] = (s, r, name)
        return label

    def direct_target(self, s, r):
        """The one state that reducing r in s leads to, when r is a rule of one symbol or more
        without control macros, whose goto is direct, and the tokens that reduce it lead to a
        few places from there (each one that goes on by reductions takes a copy of the rule's
        action). None otherwise."""
        kFollowedMoves = 16
        if r == 1 or self.a.r2[r] < 1 or self.uses_control(r) or self.a.moves[s] is None:
            return None
        targets = set(self.a.targets(s, r).values())
        if len(targets) != 1:
            return None
        t = targets.pop()
        if t == self.a.final:
            return None
        toks = [tok for tok in range(self.nt) if self.move(s, tok) == ("reduce", r)]
        if len({self.entered(t, tok) for tok in toks}) > kFollowedMoves:
            return None
        return t

    def move_label(self, s, tok, depth=0):
        key = ("move", s, tok)
        if key not in self.memo:
            self.memo[key] = self.move_label_new(s, tok, depth)
        return self.memo[key]

    def move_label_new(self, s, tok, depth):
        m = self.move(s, tok)
        if m[0] == "shift":
            return "yyS%d" % m[1]
        if m[0] == "reduce":
            t = self.unit_target(s, m[1])
            if t is not None:
                return self.entered(t, tok, depth + 1)
            t = self.direct_target(s, m[1])
            # Only the way on through further reductions is copied: a shift or an error
            # after the goto costs its own jump as before, and its copy would seldom run.
            then = self.entered(t, tok, depth + 1) if t is not None else None
            if then is not None and not re.search(r"_yyS\d+$|yyerr\w+$", then):
                label = "yyR%d_%d%s_%s" % (s, m[1], HELD, then)
                self.followed[label] = (s, m[1], t, then)
                return label
            if t is None:
                label = self.table_followed(s, m[1], tok, depth)
                if label is not None:
                    return label
            return "yyR%d_%d%s" % (s, m[1], HELD)
        if m[0] == "abandon":
            return "yyerrtok"
        return "yyerrlab"

    # Values ----------------------------------------------------------------------------------

    def value_kept(self, symbol):
        return self.observed is None or symbol in self.observed

    def action_text(self, r):
        act = self.t.actions.get(r)
        return "\n".join(act.code) if act else ""

    def uses_control(self, r):
        return any(re.search(r"\b%s\b" % w, self.action_text(r)) for w in ACTION_CONTROL)

    def lhs_kept(self, r):
        return self.value_kept(self.a.r1[r]) or bool(LHS_MARK.search(self.action_text(r)))

    # Output helpers ---------------------------------------------------------------------------

    def emit(self, text=""):
        self.lines.extend(text.split("\n"))

    def emit_code(self, lines):
        """User code, bison's markers removed; @resync lines become line directives later."""
        for line in lines:
            self.lines.append(RHS_MARK.sub("", LHS_MARK.sub("", line)))

    def sym_name(self, n):
        return self.t.symbols[n].tag

    def rule_comment(self, r):
        act = self.t.actions.get(r)
        if act is not None:
            return "rule %d, %s" % (r - 1, act.comment)
        return "rule %d, to %s" % (r - 1, self.sym_name(self.a.r1[r]))

    # The parts of the driver ---------------------------------------------------------------

    def write(self):
        t = self.t
        self.emit("/* %s - the grammar's parser: a direct-coded LALR(1) driver that\n"
                  "   gen_driver.py wrote from the tables and code bison wrote for the grammar. */"
                  % self.output.rsplit("/", 1)[-1])
        self.emit()
        self.emit_code(t.sections.get("preamble", []))
        self.emit()
        self.emit("#ifndef YY_\n# define YY_(Msgid) Msgid\n#endif")
        self.emit_code(t.sections.get("destructor", []))
        self.emit()
        body = self.parser_body()
        self.emit_tables()
        self.lines.extend(body)
        self.emit()
        self.emit_code(t.sections.get("epilogue", []))
        self.finish()
        if self.stats:
            a = self.a
            print("gen_driver.py: %d states (%d reduce without a lookahead), %d state variants, "
                  "gotos: %d direct, %d by table" % (
                      a.nstates, sum(1 for s in range(a.nstates) if a.moves[s] is None),
                      len(self.variants), self.gotos_direct, self.gotos_switched),
                  file=sys.stderr)

    def emit_array(self, ctype, name, values, comment):
        self.emit(c_comment(comment))
        self.emit("static const %s %s[] =\n{" % (ctype, name))
        for i in range(0, len(values), 10):
            chunk = values[i:i + 10]
            self.emit("  " + ", ".join("%4d" % v for v in chunk) +
                      ("," if i + 10 < len(values) else ""))
        self.emit("};")

    def emit_tables(self):
        t, a = self.t, self.a
        c = t.consts
        stype = t.names.get("stype", "YYSTYPE")
        prefix = stype[:-len("STYPE")] if stype.endswith("STYPE") else "YY"
        self.emit("/* The stacks hold as many entries as yacc.c's could grow to, so that an")
        self.emit("   overflow is reported at the same push. */")
        self.emit("#ifndef YYINITDEPTH\n# define YYINITDEPTH 200\n#endif")
        self.emit("#ifndef YYMAXDEPTH\n# define YYMAXDEPTH 10000\n#endif")
        self.emit("#ifdef yyoverflow\n# error \"the direct-coded parser does not support "
                  "yyoverflow\"\n#endif")
        self.emit("#if !defined __cplusplus || (defined %sSTYPE_IS_TRIVIAL && %sSTYPE_IS_TRIVIAL)"
                  % (prefix, prefix))
        self.emit("# define YYDIRECT_DEPTH (YYINITDEPTH < YYMAXDEPTH ? YYMAXDEPTH : YYINITDEPTH)")
        self.emit("#else\n# define YYDIRECT_DEPTH YYINITDEPTH\n#endif")
        self.emit("#if %sDEBUG\nint yydebug;\n#endif" % prefix)
        self.emit("/* A switch whose cases cover every value that can occur. */")
        self.emit("#if defined __GNUC__ || defined __clang__")
        self.emit("# define YYDIRECT_NOT_REACHED __builtin_unreachable ()")
        self.emit("#else\n# define YYDIRECT_NOT_REACHED goto yyerrlab\n#endif")
        self.emit("/* Jumps through label addresses, where the compiler has them. */")
        self.emit("#if !defined YYDIRECT_COMPUTED_GOTO && defined __GNUC__ && !defined __wasm__")
        self.emit("# define YYDIRECT_COMPUTED_GOTO 1")
        self.emit("#endif")
        self.emit()
        self.emit("/* Stored state numbers. */")
        self.emit("typedef %s yy_state_t;" % int_type(0, a.nstates - 1))
        self.emit()
        tr = t.tables["translate"]
        self.emit_array(int_type(min(tr), max(tr)), "yytranslate", tr,
                        "Symbol kind of each token code up to %d." % c["maxutok"])
        self.emit("#ifdef YYDIRECT_LEX_KIND")
        self.emit("/* The symbol kind of the scanner's token code yychar: the end of input for a")
        self.emit("   negative one, an invalid token beyond the table. Where the grammar defines")
        self.emit("   YYDIRECT_LEX_KIND (KIND), the driver reads the lookahead's kind through it,")
        self.emit("   and the scanner applies KIND, this function, to the code it returns. */")
        self.emit("static int")
        self.emit("yydirect_kind (int yychar)")
        self.emit("{")
        self.emit("  return YY_CAST (unsigned, yychar) <= %d ? yytranslate[yychar]" % c["maxutok"])
        self.emit("         : yychar < 0 ? %d : %d;" % (KIND_EOF, KIND_UNDEF))
        self.emit("}")
        self.emit("#endif")
        self.emit_array(int_type(min(a.stos), max(a.stos)), "yystos", a.stos,
                        "Symbol kind of the symbol that leads into each state, for yydestruct.")
        self.emit_expected()
        # Without label addresses the gotos that are not direct switch on these; with them
        # they jump through tables of labels instead, and these are not needed.
        if self.goto_tables:
            self.emit("#if !YYDIRECT_COMPUTED_GOTO")
        for lhs in sorted(self.goto_tables):
            row = [0] * a.nstates
            for (s, r), below in a.uncovered.items():
                if a.r1[r] == lhs:
                    for u in below:
                        row[u] = a.goto(u, lhs)
            self.emit_array("yy_state_t", "yygoto%d" % lhs, row,
                            "Goto on %s from each state that can lie below it." %
                            self.sym_name(lhs))
        if self.goto_tables:
            self.emit("#endif")
        self.emit()

    def emit_expected(self):
        """The compressed tables, the symbols' names and yydirect_expected: only syntax errors
        use them."""
        t, a = self.t, self.a
        c = t.consts
        tb = t.tables
        self.emit("#ifdef YYDIRECT_SYNTAX_ERROR")
        self.emit("/* For the report of a syntax error: bison's compressed tables, read the way")
        self.emit("   yacc.c reads them. */")
        self.emit("#define YYDIRECT_NTOKENS %d" % a.ntokens)
        self.emit("/* How far from the top the depth where the lookahead was read is looked for. */")
        self.emit("#define YYDIRECT_REPLAY_REACH 40")
        for name in ("pact", "defact", "pgoto", "defgoto", "table", "check", "r1", "r2"):
            vals = tb[name]
            self.emit_array(int_type(min(vals), max(vals)), "yydirect_" + name, vals,
                            "yy%s of yacc.c." % name)
        rows = [0] * max(1, len(self.row))
        for st, r in self.row.items():
            rows[r] = st
        self.emit_array(int_type(0, a.nstates - 1), "yydirect_rowstate", rows,
                        "The state of each row of the dispatch table.")
        self.emit("/* The names of the symbols, as bison writes them. */")
        self.emit("static const char *const yydirect_tname[] =\n{")
        for sym in t.symbols:
            self.emit("  \"%s\"," % sym.tag.replace("\\", "\\\\").replace('"', '\\"'))
        self.emit("};")
        self.emit(r"""
/* What state yys does with token kind yyt: a shift (the new state), the reduction of rule r
   (-r), or 0 for an error. */
static int
yydirect_action (int yys, int yyt)
{
  int yyn = yydirect_pact[yys];
  if (yyn != %(pact_ninf)d)
    {
      yyn += yyt;
      if (0 <= yyn && yyn <= %(last)d && yydirect_check[yyn] == yyt)
        {
          yyn = yydirect_table[yyn];
          return yyn == %(table_ninf)d ? 0 : yyn;
        }
    }
  return -yydirect_defact[yys];
}

static int
yydirect_goto (int yyu, int yylhs)
{
  int yyi = yydirect_pgoto[yylhs - YYDIRECT_NTOKENS] + yyu;
  if (0 <= yyi && yyi <= %(last)d && yydirect_check[yyi] == yyu)
    return yydirect_table[yyi];
  return yydirect_defgoto[yylhs - YYDIRECT_NTOKENS];
}

/* 1 when the stack yyss[0..yytop] (a copy: it is changed) takes token kind yyt: reductions
   until a shift (1) or an error (0). The final state is entered by shifting the end. */
static int
yydirect_takes (yy_state_t *yyss, YYPTRDIFF_T yytop, int yyt)
{
  int yysteps;
  for (yysteps = 0; yysteps < 4 * YYDIRECT_DEPTH; ++yysteps)
    {
      int yya = yydirect_action (yyss[yytop], yyt);
      if (yya > 0)
        return 1;
      if (yya == 0)
        return 0;
      yytop -= yydirect_r2[-yya];
      if (yytop < 0 || yytop + 1 >= YYDIRECT_DEPTH)
        return 0;
      yyss[yytop + 1] = YY_CAST (yy_state_t,
                                 yydirect_goto (yyss[yytop], yydirect_r1[-yya]));
      ++yytop;
    }
  return 0;
}

/* Replays from state yysread, read with the top at yydread, the reductions that yyerr
   causes, judging each token in the first state where it would part from yyerr (yyverdict:
   -1 undecided, 0 no, 1 yes). 1 when the replay ends where the parse stands, yyss[0..yytop]. */
static int
yydirect_replay (const yy_state_t *yyss, YYPTRDIFF_T yytop, int yysread,
                 YYPTRDIFF_T yydread, int yyerr, signed char *yyverdict)
{
  yy_state_t yyvs[YYDIRECT_DEPTH];
  yy_state_t yytry[YYDIRECT_DEPTH];
  YYPTRDIFF_T yyvtop = yydread, yyi;
  int yyt, yysteps;
  if (yydread < 0 || yydread >= YYDIRECT_DEPTH)
    return 0;
  for (yyi = 0; yyi <= (yytop > yydread ? yytop : yydread); ++yyi)
    yyvs[yyi] = yyss[yyi];
  yyvs[yydread] = YY_CAST (yy_state_t, yysread);
  for (yysteps = 0; yysteps < 4 * YYDIRECT_DEPTH; ++yysteps)
    {
      int yyst = yyvs[yyvtop];
      int yyea = yydirect_action (yyst, yyerr);
      for (yyt = 0; yyt < YYDIRECT_NTOKENS; ++yyt)
        {
          int yyta;
          if (yyverdict[yyt] >= 0)
            continue;
          yyta = yydirect_action (yyst, yyt);
          if (yyta == yyea)
            continue;
          if (yyta >= 0)
            yyverdict[yyt] = yyta > 0;
          else
            {
              for (yyi = 0; yyi <= yyvtop; ++yyi)
                yytry[yyi] = yyvs[yyi];
              yyverdict[yyt] = YY_CAST (signed char, yydirect_takes (yytry, yyvtop, yyt));
            }
        }
      if (yyea >= 0)
        break;
      yyvtop -= yydirect_r2[-yyea];
      if (yyvtop < 0 || yyvtop + 1 >= YYDIRECT_DEPTH)
        return 0;
      yyvs[yyvtop + 1] = YY_CAST (yy_state_t,
                                  yydirect_goto (yyvs[yyvtop], yydirect_r1[-yyea]));
      ++yyvtop;
    }
  return yyvtop == yytop && yyvs[yyvtop] == yyss[yytop];
}

/* The token kinds the parse would have taken instead of yyerr, in kind order, into yyout
   (room for YYDIRECT_NTOKENS); returns their number. yyss[0..yytop] is the stack where the
   error was found, and the lookahead was read in state yysread. The reductions made on yyerr
   since then are replayed from there, so that a default reduction does not hide the tokens
   that were acceptable before it; the depth at which it was read is not kept (that would
   cost a store per token), so the replay tries the depths near the top, nearest first, and
   takes the first that ends where the parse stands. Kept out of yyparse's body. */
#if defined __GNUC__
__attribute__ ((__noinline__, __cold__))
#endif
static int
yydirect_expected (const yy_state_t *yyss, YYPTRDIFF_T yytop, int yysread, int yyerr,
                   unsigned char *yyout)
{
  yy_state_t yytry[YYDIRECT_DEPTH];
  signed char yyverdict[YYDIRECT_NTOKENS];
  YYPTRDIFF_T yyi, yydelta;
  int yyt, yyn = 0, yyreplayed = 0;
  for (yydelta = 0; yydelta < 2 * YYDIRECT_REPLAY_REACH && !yyreplayed; ++yydelta)
    {
      /* 0, +1, -1, +2, -2, ...: a reduction that uncovers states lowers the top. */
      YYPTRDIFF_T yyd = yytop + (yydelta %% 2 ? (yydelta + 1) / 2 : -(yydelta / 2));
      for (yyt = 0; yyt < YYDIRECT_NTOKENS; ++yyt)
        yyverdict[yyt] = yyt == yyerr || yyt == %(errtok)d || yyt == %(undef)d ? 0 : -1;
      if (yyd >= 0 && 0 <= yytop && yytop < YYDIRECT_DEPTH)
        yyreplayed = yydirect_replay (yyss, yytop, yysread, yyd, yyerr, yyverdict);
    }
  if (!yyreplayed)
    for (yyt = 0; yyt < YYDIRECT_NTOKENS; ++yyt)
      yyverdict[yyt] = yyt == yyerr || yyt == %(errtok)d || yyt == %(undef)d ? 0 : -1;
  for (yyt = 0; yyt < YYDIRECT_NTOKENS; ++yyt)
    {
      if (yyverdict[yyt] < 0 && 0 <= yytop && yytop < YYDIRECT_DEPTH)
        {
          for (yyi = 0; yyi <= yytop; ++yyi)
            yytry[yyi] = yyss[yyi];
          yyverdict[yyt] = YY_CAST (signed char, yydirect_takes (yytry, yytop, yyt));
        }
      if (yyverdict[yyt] > 0)
        yyout[yyn++] = YY_CAST (unsigned char, yyt);
    }
  return yyn;
}
#endif""" % {"pact_ninf": c["pact_ninf"], "table_ninf": c["table_ninf"], "last": c["last"],
       "errtok": KIND_ERROR, "undef": KIND_UNDEF})

    def reduce_block(self, s, r, v, tail=None):
        """Reduces rule r in state s, variant v, with the rule's last symbol on top, and ends
        with the jump to the goto target, or with the lines tail instead."""
        a = self.a
        n = a.r2[r]
        lhs = a.r1[r]
        out = ["yyR%d_%d%s:" % (s, r, v), "  " + c_comment("reduce " + self.rule_comment(r))]
        control = self.uses_control(r)
        if control:
            if v == EMPTY:
                out.append("  yytoken = YYSYMBOL_YYEMPTY;")
            out.append("  yylen = %d;" % n)
        kept = self.lhs_kept(r)
        if kept:
            # $$ = $1 before the action; for an empty rule, as in yacc.c, whatever lies above
            # the top.
            if n == 0:
                out.append("  YY_IGNORE_MAYBE_UNINITIALIZED_BEGIN")
            out.append("  yyval = yyvsa[yyd + %d];" % (1 - n))
            if n == 0:
                out.append("  YY_IGNORE_MAYBE_UNINITIALIZED_END")
        act = self.t.actions.get(r)
        if act is not None:
            out.append("  {")
            out.extend(RHS_MARK.sub("", LHS_MARK.sub("", l)) for l in act.code)
            out.append("@resync")
            out.append("  }")
        if control:
            out.append("  yylen = 0;")
        if n == 0:
            out.append("  ++yyd;")
        elif n > 1:
            out.append("  yyd -= %d;" % (n - 1))
        if kept:
            out.append("  yyvsa[yyd] = yyval;")
        if tail is not None:
            out.extend(tail)
            return out
        entry = "yyGc" if n == 0 else "yyG"
        targets = a.targets(s, r)
        distinct = sorted(set(targets.values()))
        if len(distinct) == 1:
            self.gotos_direct += 1
            out.append("  goto %s%d%s;" % (entry, distinct[0], v))
            return out
        # The target depends on the state below the rule's symbols: look it up, then jump.
        self.gotos_switched += 1
        self.goto_tables.add(lhs)
        jumps = self.goto_jumps.setdefault((lhs, v, entry), {})
        for u, tgt in targets.items():
            jumps[u] = "%s%d%s" % (entry, tgt, v)
        counts = {tgt: list(targets.values()).count(tgt) for tgt in distinct}
        common = max(distinct, key=lambda x: (counts[x], -x))
        out.append("#if YYDIRECT_COMPUTED_GOTO")
        out.append("  goto *yygoto%d%s%s[yyssa[yyd - 1]];" % (lhs, v, entry[4:]))
        out.append("#else")
        out.append("  switch (yygoto%d[yyssa[yyd - 1]])" % lhs)
        out.append("    {")
        for tgt in distinct:
            if tgt != common:
                out.append("    case %d: goto %s%d%s;" % (tgt, entry, tgt, v))
        out.append("    default: goto %s%d%s;" % (entry, common, v))
        out.append("    }")
        out.append("#endif")
        return out

    def state_code(self, s):
        """Entries and bodies of state s in the variants that run."""
        a = self.a
        sym = a.stos[s]
        row = a.moves[s]
        out = ["", "  " + c_comment("state %d, %s" % (
            s, "the start" if s == 0 else "after " + self.sym_name(sym)))]
        vs = [v for v in (HELD, EMPTY) if (s, v) in self.variants]
        if s != 0 and sym < self.nt:
            # Entered by shifting the lookahead: none is held afterwards.
            out.append("yyS%d:" % s)
            out.append("  ++yyd;")
            if self.value_kept(sym):
                out.append("  yyvsa[yyd] = yylval;")
            out.append("  yyssa[yyd] = %d;" % s)
            out.append("  if (yyd >= YYDIRECT_DEPTH - 1)")
            out.append("    goto yyexhausted_empty;")
            if s == a.final:
                out.append("  yytoken = YYSYMBOL_YYEMPTY;")
                out.append("  goto yyacceptlab;")
                return out
            out.append("  goto yyB%d%s;" % (s, EMPTY))
        elif s != 0:
            # Entered by a goto: the reduction has moved the top and placed the value.
            for v in vs:
                if (s, v) in self.checked:
                    out.append("yyGc%d%s:" % (s, v))
                    out.append("  yyssa[yyd] = %d;" % s)
                    out.append("  if (yyd >= YYDIRECT_DEPTH - 1)")
                    out.append("    goto %s;" % ("yyexhausted_empty" if v == EMPTY
                                                 else "yyexhaustedlab"))
                    out.append("  goto yyB%d%s;" % (s, v))
                out.append("yyG%d%s:" % (s, v))
                out.append("  yyssa[yyd] = %d;" % s)
                out.append("  goto yyB%d%s;" % (s, v))
        if row is None:
            for v in vs:
                out.append("yyB%d%s:" % (s, v))
                out.append("  goto yyR%d_%d%s;" % (s, a.default[s], v))
                out.extend(self.reduce_block(s, a.default[s], v))
            return out
        if EMPTY in vs:
            out.append("yyB%d%s:" % (s, EMPTY))
            out.append("  yyrow = %d;" % (self.row[s] * self.nt))
            out.append("  goto yyread;")
        out.append("yyB%d%s:" % (s, HELD))
        out.append("#if YYDIRECT_COMPUTED_GOTO")
        out.append("  goto *yyto[%d + yytoken];" % (self.row[s] * self.nt))
        out.append("#else")
        out.append("  switch (yytoken)")
        out.append("    {")
        cases = {}
        for tok in range(self.nt):
            cases.setdefault(self.move_label(s, tok), []).append(tok)
        default = max(cases, key=lambda k: (len(cases[k]), k))
        for label, toks in cases.items():
            if label == default:
                continue
            for tok in toks:
                out.append("    case %d:  %s" % (tok, c_comment(self.sym_name(tok))))
            out.append("      goto %s;" % label)
        out.append("    default: goto %s;" % default)
        out.append("    }")
        out.append("#endif")
        for r in a.reductions(s):
            out.extend(self.reduce_block(s, r, HELD))
        return out

    def read_code(self):
        """The one place that calls the scanner: translate, then dispatch on state and token."""
        t, a = self.t, self.a
        c = t.consts
        out = ["", "yyread:",
               "#ifdef YYDIRECT_LEX_KIND",
               "  yytoken = YYDIRECT_LEX_KIND (yydirect_kind);",
               "#else",
               "  {",
               "    int yychar = %s;" % t.lexcall,
               "    yytoken = YY_CAST (unsigned, yychar) <= %d ? yytranslate[yychar]" % c["maxutok"],
               "              : yychar < 0 ? %d : %d;  /* end of input, invalid token */"
               % (KIND_EOF, KIND_UNDEF),
               "  }",
               "#endif",
               "  switch (yyrow + yytoken)",
               "    {"]
        for s, row in self.row.items():
            if (s, EMPTY) not in self.variants:
                continue
            cases = {}
            for tok in range(self.nt):
                cases.setdefault(self.move_label(s, tok), []).append(tok)
            out.append("    " + c_comment("state %d" % s))
            for label, toks in cases.items():
                out.append("    " + " ".join("case %d:" % (row * self.nt + tok) for tok in toks))
                out.append("      goto %s;" % label)
        out.append("    default: YYDIRECT_NOT_REACHED;")
        out.append("    }")
        # Where the compiler has jumps through label addresses, one indexed jump does it.
        at = out.index("  switch (yyrow + yytoken)")
        switch = out[at:]
        del out[at:]
        out.append("#if YYDIRECT_COMPUTED_GOTO")
        out.append("  goto *yyto[yyrow + yytoken];")
        out.append("#else")
        out.extend(switch)
        out.append("#endif")
        return out

    def jump_tables(self):
        """Where the compiler has label addresses: the target of every dispatching state for
        every token kind, and per nonterminal and variant the goto from each state below."""
        out = ["#if YYDIRECT_COMPUTED_GOTO"]
        out.append("  /* Per state that dispatches on a lookahead, the move on each token kind. */")
        out.append("  static const void *const yyto[] =")
        out.append("  {")
        for s, row in self.row.items():
            labels = ["&&" + self.move_label(s, tok) for tok in range(self.nt)]
            out.append("    " + c_comment("state %d" % s))
            for i in range(0, len(labels), 4):
                out.append("    " + ", ".join(labels[i:i + 4]) + ",")
        out.append("  };")
        for (lhs, v, entry), jumps in sorted(self.goto_jumps.items()):
            common = max(sorted(set(jumps.values())), key=lambda l: list(jumps.values()).count(l))
            labels = ["&&" + jumps.get(u, common) for u in range(self.a.nstates)]
            out.append("  " + c_comment("The goto on %s from each state below it%s." % (
                self.sym_name(lhs), ", no lookahead held" if v == EMPTY else "")))
            out.append("  static const void *const yygoto%d%s%s[] =" % (lhs, v, entry[4:]))
            out.append("  {")
            for i in range(0, len(labels), 4):
                out.append("    " + ", ".join(labels[i:i + 4]) + ",")
            out.append("  };")
        for name, (lhs, _, by_u) in sorted(self.token_gotos.items()):
            common = self.common_label(by_u)
            labels = ["&&" + by_u.get(u, common) for u in range(self.a.nstates)]
            out.append("  " + c_comment("The goto on %s from each state below it, then what "
                                        "the target does with one lookahead." %
                                        self.sym_name(lhs)))
            out.append("  static const void *const %s[] =" % name)
            out.append("  {")
            for i in range(0, len(labels), 4):
                out.append("    " + ", ".join(labels[i:i + 4]) + ",")
            out.append("  };")
        out.append("#endif")
        self.token_gotos_written = len(self.token_gotos)
        return out

    @staticmethod
    def common_label(by_u):
        values = [by_u[u] for u in sorted(by_u)]
        return max(sorted(set(values)), key=values.count)

    def tabled_block(self, label, s, r, name):
        """The copy of a reduction whose goto is by the table name."""
        lhs, by_target, by_u = self.token_gotos[name]
        common = self.common_label(by_u)
        tail = ["#if YYDIRECT_COMPUTED_GOTO",
                "  goto *%s[yyssa[yyd - 1]];" % name,
                "#else",
                "  switch (yygoto%d[yyssa[yyd - 1]])" % lhs,
                "    {"]
        for tgt, then in sorted(by_target.items()):
            if then != common:
                tail.append("    case %d: goto %s;" % (tgt, then))
        tail.append("    default: goto %s;" % common)
        tail.append("    }")
        tail.append("#endif")
        block = self.reduce_block(s, r, HELD, tail=tail)
        block[0] = "%s:" % label
        return block

    def parser_body(self):
        t, a = self.t, self.a
        stype = t.names.get("stype", "YYSTYPE")
        userargs = t.userargs
        err = t.names.get("error", "yyerror")
        any_control = any(self.uses_control(r) for r in t.actions)
        any_kept = any(self.lhs_kept(r) for r in range(2, len(a.r1)))
        states = []
        for s in range(a.nstates):
            if any((s, v) in self.variants for v in (HELD, EMPTY)):
                states.extend(self.state_code(s))
        save, self.lines = self.lines, []
        if t.pure == 0:
            self.emit("/* The lookahead's value and the number of syntax errors, shared with "
                      "the scanner. */")
            self.emit("%s yylval;" % stype)
            self.emit("int yynerrs;")
            self.emit()
        self.emit("#define YYACCEPT        goto yyacceptlab")
        self.emit("#define YYABORT         goto yyabortlab")
        self.emit("#define YYERROR         goto yyerrorlab")
        self.emit("#define YYNOMEM         goto yyexhaustedlab")
        self.emit("#define yyerrok         ((void) 0)")
        self.emit("#define YYRECOVERING()  0")
        self.emit("/* The top of the value stack, as the actions address it. */")
        self.emit("#define yyvsp           (yyvsa + yyd)")
        self.emit()
        self.emit("int")
        self.emit("%s (%s)" % (t.names.get("parse", "yyparse"), t.formals))
        self.emit("{")
        if t.pure != 0:
            self.emit("  YY_INITIAL_VALUE (static %s yyval_default;)" % stype)
            self.emit("  %s yylval YY_INITIAL_VALUE (= yyval_default);" % stype)
            self.emit("  int yynerrs = 0;")
        else:
            self.emit("  yynerrs = 0;")
        self.emit("  /* Kind of the lookahead where the parse ends, YYSYMBOL_YYEMPTY when none "
                  "is held. */")
        self.emit("  int yytoken = YYSYMBOL_YYEMPTY;")
        self.emit("  /* The row of the state that reads a lookahead: its number among those states,")
        self.emit("     times the number of token kinds. */")
        self.emit("  int yyrow = 0;")
        self.emit("  int yyresult;")
        if any_control:
            self.emit("  /* Symbols of the rule being reduced, while its action runs. */")
            self.emit("  YYPTRDIFF_T yylen = 0;")
        self.emit("  /* Index of the top entry of both stacks. */")
        self.emit("  YYPTRDIFF_T yyd = 0;")
        self.emit("  yy_state_t yyssa[YYDIRECT_DEPTH];")
        self.emit("  %s yyvsa[YYDIRECT_DEPTH];" % stype)
        if any_kept:
            self.emit("  %s yyval;" % stype)
        self.lines.extend(self.jump_tables())
        init = [l for l in t.sections.get("initial", []) if l.strip() and l != "@resync"]
        if init:
            self.emit("  /* User initialization code. */")
            self.emit("  {")
            self.emit_code(t.sections["initial"])
            self.emit("  }")
        self.emit("  yyssa[0] = 0;")
        self.emit("  if (YYDIRECT_DEPTH - 1 <= 0)")
        self.emit("    goto yyexhaustedlab;")
        self.emit("  goto yyB0%s;" % EMPTY)
        self.lines.extend(self.read_code())
        self.lines.extend(states)
        if self.fused:
            self.emit()
            self.emit("  /* The ends of the chains of unit rules: the state the last one leaves on "
                      "the stack, then its move. */")
        for label, (st, r, top, then) in sorted(self.followed.items()):
            block = self.reduce_block(st, r, HELD)
            block[0] = "%s:" % label
            last = "  goto yyG%d%s;" % (top, HELD)
            if block[-1] != last:
                raise GenError("state %d, rule %d: the reduction does not end in its goto" % (st, r))
            block[-1] = "  goto %s;" % then
            self.lines.extend(block)
        if len(self.token_gotos) != self.token_gotos_written:
            raise GenError("a goto table of a known lookahead was made after the tables")
        for label, (st, r, name) in sorted(self.tabled.items()):
            self.lines.extend(self.tabled_block(label, st, r, name))
        for label, (top, then) in sorted(self.fused.items()):
            self.emit("%s:" % label)
            self.emit("  yyssa[yyd] = %d;" % top)
            self.emit("  goto %s;" % then)
        self.emit()
        self.emit("yyerrlab:  /* a syntax error */")
        self.emit("  ++yynerrs;")
        self.emit("#ifdef YYDIRECT_SYNTAX_ERROR")
        self.emit("  {")
        self.emit("    unsigned char yyexp[YYDIRECT_NTOKENS];")
        self.emit("    unsigned char yysyms[YYDIRECT_DEPTH];")
        self.emit("    int yynexp = yydirect_expected (yyssa, yyd, yydirect_rowstate[yyrow / "
                  "YYDIRECT_NTOKENS],")
        self.emit("                                   yytoken, yyexp);")
        self.emit("    YYPTRDIFF_T yyk;")
        self.emit("    for (yyk = 1; yyk <= yyd; ++yyk)")
        self.emit("      yysyms[yyk - 1] = YY_CAST (unsigned char, yystos[yyssa[yyk]]);")
        self.emit("    YYDIRECT_SYNTAX_ERROR (yytoken, yyexp, yynexp, yysyms, yyd, yydirect_tname);")
        self.emit("  }")
        self.emit("#endif")
        self.emit("  %s (%sYY_(\"syntax error\"));" % (err, t.errorargs))
        self.emit("  goto yyerrlab1;")
        self.emit()
        self.emit("yyerrtok:  /* the scanner returned YYerror: no report, only the unwinding */")
        self.emit("  yytoken = YYSYMBOL_YYUNDEF;")
        self.emit("  goto yyerrlab1;")
        self.emit()
        self.emit("yyerrorlab:  /* YYERROR in an action */")
        self.emit("  ++yynerrs;")
        if any_control:
            self.emit("  yyd -= yylen;")
            self.emit("  yylen = 0;")
        self.emit()
        self.emit("yyerrlab1:  /* no state shifts the error token: pop them all */")
        self.emit("  YY_IGNORE_MAYBE_UNINITIALIZED_BEGIN")
        self.emit("  for (; yyd > 0; --yyd)")
        self.emit("    yydestruct (\"Error: popping\", YY_CAST (yysymbol_kind_t, "
                  "yystos[yyssa[yyd]]),")
        self.emit("                yyvsa + yyd%s);" % userargs)
        self.emit("  YY_IGNORE_MAYBE_UNINITIALIZED_END")
        self.emit()
        self.emit("yyabortlab:")
        self.emit("  yyresult = 1;")
        self.emit("  goto yyreturnlab;")
        self.emit()
        self.emit("yyacceptlab:")
        self.emit("  yyresult = 0;")
        self.emit("  goto yyreturnlab;")
        self.emit()
        self.emit("yyexhausted_empty:  /* the stack is full and no lookahead is held */")
        self.emit("  yytoken = YYSYMBOL_YYEMPTY;")
        self.emit()
        self.emit("yyexhaustedlab:")
        self.emit("  %s (%sYY_(\"memory exhausted\"));" % (err, t.errorargs))
        self.emit("  yyresult = 2;")
        self.emit()
        self.emit("yyreturnlab:")
        self.emit("  YY_IGNORE_MAYBE_UNINITIALIZED_BEGIN")
        self.emit("  if (yytoken != YYSYMBOL_YYEMPTY)")
        self.emit("    yydestruct (\"Cleanup: discarding lookahead\", YY_CAST (yysymbol_kind_t, "
                  "yytoken),")
        self.emit("                &yylval%s);" % userargs)
        if any_control:
            self.emit("  yyd -= yylen;")
        self.emit("  for (; yyd > 0; --yyd)")
        self.emit("    yydestruct (\"Cleanup: popping\", YY_CAST (yysymbol_kind_t, "
                  "yystos[yyssa[yyd]]),")
        self.emit("                yyvsa + yyd%s);" % userargs)
        self.emit("  YY_IGNORE_MAYBE_UNINITIALIZED_END")
        self.emit("  YY_USE (yynerrs);")
        self.emit("  return yyresult;")
        self.emit("}")
        self.emit()
        for m in ("YYACCEPT", "YYABORT", "YYERROR", "YYNOMEM", "yyerrok", "YYRECOVERING",
                  "yyvsp"):
            self.emit("#undef %s" % m)
        body, self.lines = self.lines, save
        return body

    @staticmethod
    def live_lines(lines, used, label):
        """The lines without the code that no jump reaches: what follows a jump of the
        function's body up to the next label that something jumps to. The dispatch of a state
        that nothing enters any more (a chain of reductions now leads past it) goes with its
        whole #if/#else/#endif; the #line directives of a dropped action go with the action."""
        out = []
        dead = False
        skip_group = 0
        for line in lines:
            m = label.match(line)
            if m and m.group(1) in used:
                dead = False
            if dead:
                if skip_group:
                    if line.startswith("#if"):
                        skip_group += 1
                    elif line.startswith("#endif"):
                        skip_group -= 1
                    continue
                if line.startswith("#if"):
                    skip_group = 1
                    continue
                if line == "" or re.match(r"^\s*/\*.*\*/$", line):
                    out.append(line)  # the states' headings stay
                    continue
                if line.startswith("#") and not line.startswith("#line"):
                    dead = False  # another preprocessor structure: kept as it stands
                elif line.startswith("  ") or line.startswith("#line") or line == "@resync" or m:
                    continue
                else:
                    dead = False
            out.append(line)
            if re.match(r"^  goto [^;]+;$", line):
                dead = True
        return out

    @staticmethod
    def without_unused_tables(lines):
        """The lines without the tables of jumps that no jump reads, with their headings."""
        text = "\n".join(lines)
        decl = re.compile(r"^  static const void \*const (\w+)\[\] =$")
        out = []
        skipping = False
        for line in lines:
            m = decl.match(line)
            if m and not re.search(r"\*%s\[" % m.group(1), text):
                skipping = True
                if out and re.match(r"^  /\*.*\*/$", out[-1]):
                    out.pop()
                continue
            if skipping:
                if line == "  };":
                    skipping = False
                continue
            out.append(line)
        return out

    def finish(self):
        """Drops jumps to the next line, the labels nothing jumps to and the code nothing
        reaches, then writes the file
        with @resync turned into line directives back into it."""
        lines = []
        for i, line in enumerate(self.lines):
            m = re.match(r"^  goto (yy\w+);$", line)
            if m and i + 1 < len(self.lines) and self.lines[i + 1] == m.group(1) + ":":
                continue
            lines.append(line)
        label = re.compile(r"^(yy\w+):(\s*/\*.*\*/)?$")
        # A table of jumps that no code left uses goes, and so does the code only it reached:
        # until nothing changes.
        prev = None
        while lines != prev:
            prev = lines
            text = "\n".join(lines)
            used = set(re.findall(r"\bgoto\s+(\w+)\s*;", text)) | \
                set(re.findall(r"&&(yy\w+)", text))
            for macro, target in (("YYACCEPT", "yyacceptlab"), ("YYABORT", "yyabortlab"),
                                  ("YYERROR", "yyerrorlab"), ("YYNOMEM", "yyexhaustedlab")):
                if any(re.search(r"\b%s\b" % macro, self.action_text(r))
                       for r in self.t.actions):
                    used.add(target)
            lines = self.live_lines(lines, used, label)
            lines = [l for l in lines
                     if not (label.match(l) and label.match(l).group(1) not in used)]
            lines = self.without_unused_tables(lines)
        out = []
        for line in lines:
            if line == "@resync":
                line = '#line %d "%s"' % (len(out) + 2, self.output)
            out.append(line)
        with open(self.output, "w", encoding="utf-8") as f:
            f.write("\n".join(out).rstrip("\n") + "\n")


def main(argv):
    args = [x for x in argv[1:] if not x.startswith("--")]
    stats = "--stats" in argv
    if len(args) != 2:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    try:
        t = Tables(args[0])
        a = Automaton(t)
        Writer(t, a, args[1], stats).write()
    except (GenError, OSError) as e:
        print("gen_driver.py: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
