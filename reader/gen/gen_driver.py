#!/usr/bin/env python3
"""gen_driver.py - writes a direct-coded LALR(1) parser from the tables bison wrote for a grammar.

Usage: gen_driver.py TABLES OUTPUT [--stats]

TABLES is what bison writes for the grammar with the skeleton direct.m4 beside this script:
the automaton's tables as yacc.c would compress them, the symbols, and the C code of the
prologue, yydestruct, the rule actions and the epilogue. OUTPUT becomes a C/C++ source that
holds that code and a yyparse whose every state is a piece of straight-line code:

- the lookahead is translated to its symbol kind once, when it is read;
- a state whose only move is its default reduction performs it without a lookahead, and a
  state that needs one reads it only when none is held, as yacc.c's driver does;
- a state dispatches on the lookahead with a switch whose cases are the table's explicit
  entries and whose default is the state's default reduction (or the syntax error);
- after a reduction the goto is a direct jump where every state that can lie below the
  rule's symbols leads to the same state, and a switch on that state elsewhere;
- the stack limit is tested only where the stack grows (a shift, an empty rule), at the same
  push as in yacc.c, so the overflow is found at the same point of the input;
- a syntax error, an overflow, the scanner's YYerror token and YYACCEPT, YYABORT, YYERROR and
  YYNOMEM in actions end the parse through the same yyerror calls, results and yydestruct
  calls, in the same order, as yacc.c's driver (there are no error-recovery rules to resume).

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
        self.sym = t.symbols
        self.observed = observed_symbols(t)
        self.kind = {s.number: s.kind for s in t.symbols}
        for act in t.actions.values():
            text = "\n".join(act.code)
            for word in UNSUPPORTED_IN_ACTIONS:
                if re.search(r"\b%s\b" % word, text):
                    raise GenError("the action of rule %d (%s) uses %s, which the direct-coded "
                                   "driver does not provide" % (act.rule, act.comment, word))

    # Values ----------------------------------------------------------------------------------

    def value_kept(self, symbol):
        return self.observed is None or symbol in self.observed

    def action_of(self, r):
        return self.t.actions.get(r)

    def uses_control(self, r):
        act = self.action_of(r)
        if act is None:
            return False
        text = "\n".join(act.code)
        return any(re.search(r"\b%s\b" % w, text) for w in ACTION_CONTROL)

    def uses_lhs(self, r):
        act = self.action_of(r)
        return act is not None and any(LHS_MARK.search(l) for l in act.code)

    def lhs_kept(self, r):
        return self.value_kept(self.a.r1[r]) or self.uses_lhs(r)

    # Output helpers ---------------------------------------------------------------------------

    def emit(self, text=""):
        self.lines.extend(text.split("\n"))

    def emit_code(self, lines):
        """User code: bison's markers removed, line directives back into this file added."""
        for line in lines:
            line = RHS_MARK.sub("", LHS_MARK.sub("", line))
            self.lines.append(line)

    def sym_name(self, n):
        return self.sym[n].tag

    # The driver -------------------------------------------------------------------------------

    def state_comment(self, s):
        if s == 0:
            return "state 0: the start"
        return "state %d: after %s" % (s, self.sym_name(self.a.stos[s]))

    def reduce_block(self, s, r, indent="  "):
        """Code that reduces rule r in state s with the rule's last symbol on top, ending in a
        jump to the goto target."""
        a = self.a
        out = []
        n = a.r2[r]
        lhs = a.r1[r]
        act = self.action_of(r)
        out.append("%s/* reduce %d: %s */" % (indent, r - 1,
                                               act.comment if act else self.rule_text(r)))
        control = self.uses_control(r)
        if control:
            out.append("%syylen = %d;" % (indent, n))
        if self.lhs_kept(r):
            out.append("%syyval = yyvsa[yyd + %d];" % (indent, 1 - n))
        code = act.code if act is not None else None
        if n != 1:
            step = "yyd += %d;" % (1 - n) if n == 0 else "yyd -= %d;" % (n - 1)
        else:
            step = None
        tail = []
        if control:
            tail.append("%syylen = 0;" % indent)
        if step:
            tail.append(indent + step)
        if self.lhs_kept(r):
            tail.append("%syyvsa[yyd] = yyval;" % indent)
        targets = a.targets(s, r)
        entry = "yyGc" if n == 0 else "yyG"
        distinct = sorted(set(targets.values()))
        if len(distinct) == 1:
            tail.append("%sgoto %s%d;" % (indent, entry, distinct[0]))
            self.direct_gotos += 1
        else:
            self.switch_gotos += 1
            # The most frequent target is the default.
            counts = {}
            for tgt in targets.values():
                counts[tgt] = counts.get(tgt, 0) + 1
            common = max(distinct, key=lambda x: (counts[x], -x))
            tail.append("%sswitch (yyssa[yyd - 1])" % indent)
            tail.append("%s  {" % indent)
            for tgt in distinct:
                if tgt == common:
                    continue
                for u in sorted(u for u, v in targets.items() if v == tgt):
                    tail.append("%s  case %d:" % (indent, u))
                tail.append("%s    goto %s%d;" % (indent, entry, tgt))
            tail.append("%s  default:" % indent)
            tail.append("%s    goto %s%d;" % (indent, entry, common))
            tail.append("%s  }" % indent)
        return out, code, tail

    def rule_text(self, r):
        return "rule %d" % (r - 1)

    def emit_reduce(self, s, r, indent="  "):
        head, code, tail = self.reduce_block(s, r, indent)
        for l in head:
            self.lines.append(l)
        if code is not None:
            self.lines.append(indent + "{")
            self.emit_code(code)
            self.lines.append("@resync")
            self.lines.append(indent + "}")
        for l in tail:
            self.lines.append(l)

    def write(self):
        t, a = self.t, self.a
        c = t.consts
        self.direct_gotos = 0
        self.switch_gotos = 0
        self.emit("/* %s - the grammar's parser, a direct-coded LALR(1) driver written by\n"
                  "   gen_driver.py from the tables and code bison wrote for the grammar. */"
                  % self.output.rsplit("/", 1)[-1])
        self.emit()
        self.emit_code(t.sections.get("preamble", []))
        self.emit()
        self.emit("#ifndef YY_\n# define YY_(Msgid) Msgid\n#endif")
        self.emit_code(t.sections.get("destructor", []))
        self.emit()
        self.emit_tables()
        self.emit_parser()
        self.emit()
        self.emit_code(t.sections.get("epilogue", []))
        self.finish()

    def emit_tables(self):
        t, a = self.t, self.a
        c = t.consts
        tr = t.tables["translate"]
        self.emit("/* The direct-coded driver. Its stacks hold as many entries as yacc.c's could grow")
        self.emit("   to, and an overflow is reported at the same push. */")
        self.emit("#ifndef YYINITDEPTH\n# define YYINITDEPTH 200\n#endif")
        self.emit("#ifndef YYMAXDEPTH\n# define YYMAXDEPTH 10000\n#endif")
        self.emit("#ifdef yyoverflow\n# error \"the direct-coded parser does not support yyoverflow\"\n#endif")
        self.emit("#if !defined __cplusplus || (defined %sSTYPE_IS_TRIVIAL && %sSTYPE_IS_TRIVIAL)"
                  % (self.api_prefix(), self.api_prefix()))
        self.emit("# define YYDIRECT_DEPTH (YYINITDEPTH < YYMAXDEPTH ? YYMAXDEPTH : YYINITDEPTH)")
        self.emit("#else\n# define YYDIRECT_DEPTH YYINITDEPTH\n#endif")
        self.emit("#if YYDEBUG\nint yydebug;\n#endif")
        self.emit()
        self.emit("/* Stored state numbers. */")
        self.emit("typedef %s yy_state_t;" % int_type(0, a.nstates - 1))
        self.emit()
        self.emit("/* Symbol kind of each token code up to %d. */" % c["maxutok"])
        self.emit_array(int_type(min(tr), max(tr)), "yytranslate", tr)
        self.emit("/* Symbol kind of the symbol that leads into each state, for yydestruct. */")
        self.emit_array(int_type(min(a.stos), max(a.stos)), "yystos", a.stos)
        self.emit()

    def api_prefix(self):
        stype = self.t.names.get("stype", "YYSTYPE")
        return stype[:-len("STYPE")] if stype.endswith("STYPE") else "YY"

    def emit_array(self, ctype, name, values):
        self.emit("static const %s %s[] =\n{" % (ctype, name))
        for i in range(0, len(values), 10):
            chunk = values[i:i + 10]
            self.emit("  " + ", ".join("%4d" % v for v in chunk) +
                      ("," if i + 10 < len(values) else ""))
        self.emit("};")

    def emit_parser(self):
        t, a = self.t, self.a
        c = t.consts
        stype = t.names.get("stype", "YYSTYPE")
        errargs = t.errorargs
        userargs = t.userargs
        any_control = any(self.uses_control(r) for r in t.actions)
        any_lhs = any(self.lhs_kept(r) for s in a.reachable for r in a.reductions(s) if r != 1)

        if t.pure == 0:
            self.emit("/* The lookahead's value and the number of syntax errors, shared with the scanner. */")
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
        self.emit("  /* Kind of the lookahead, YYSYMBOL_YYEMPTY while none is held. */")
        self.emit("  int yytoken = YYSYMBOL_YYEMPTY;")
        self.emit("  int yyresult;")
        if any_control:
            self.emit("  /* Symbols of the rule being reduced, while its action runs. */")
            self.emit("  YYPTRDIFF_T yylen = 0;")
        self.emit("  /* Index of the top entry of both stacks. */")
        self.emit("  YYPTRDIFF_T yyd = 0;")
        self.emit("  yy_state_t yyssa[YYDIRECT_DEPTH];")
        self.emit("  %s yyvsa[YYDIRECT_DEPTH];" % stype)
        if any_lhs:
            self.emit("  %s yyval;" % stype)
        self.emit()
        init = [l for l in t.sections.get("initial", []) if l.strip() and l != "@resync"]
        if init:
            self.emit("  /* User initialization code. */")
            self.emit("  {")
            self.emit_code(t.sections["initial"])
            self.emit("  }")
        self.emit("  yyssa[0] = 0;")
        self.emit("  if (YYDIRECT_DEPTH - 1 <= 0)")
        self.emit("    goto yyexhaustedlab;")
        self.emit("  goto yyB0;")
        self.emit()

        # The shared read: every state that needs a lookahead and holds none comes here.
        self.emit("yyread:")
        self.emit("  {")
        self.emit("    int yychar = %s;" % t.lexcall)
        self.emit("    yytoken = YY_CAST (unsigned, yychar) <= %d ? yytranslate[yychar]" % c["maxutok"])
        self.emit("              : yychar < 0 ? %d : %d;  /* end of input, invalid token */"
                  % (KIND_EOF, KIND_UNDEF))
        self.emit("  }")
        self.emit("  switch (yyssa[yyd])")
        self.emit("    {")
        for s in a.reachable:
            if a.moves[s] is not None and s != a.final:
                self.emit("    case %d: goto yyD%d;" % (s, s))
        self.emit("    default: goto yyD%d;" % self.first_dispatch())
        self.emit("    }")
        self.emit()

        for s in a.reachable:
            self.emit_state(s)

        self.emit("yyerrlab:  /* a syntax error */")
        self.emit("  ++yynerrs;")
        self.emit("  %s (%sYY_(\"syntax error\"));" % (t.names.get("error", "yyerror"), errargs))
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
        self.emit("    yydestruct (\"Error: popping\", YY_CAST (yysymbol_kind_t, yystos[yyssa[yyd]]),")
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
        self.emit("yyexhausted_shifted:  /* a shift filled the stack: the token is on it now */")
        self.emit("  yytoken = YYSYMBOL_YYEMPTY;")
        self.emit()
        self.emit("yyexhaustedlab:")
        self.emit("  %s (%sYY_(\"memory exhausted\"));" % (t.names.get("error", "yyerror"), errargs))
        self.emit("  yyresult = 2;")
        self.emit()
        self.emit("yyreturnlab:")
        self.emit("  YY_IGNORE_MAYBE_UNINITIALIZED_BEGIN")
        self.emit("  if (yytoken != YYSYMBOL_YYEMPTY)")
        self.emit("    yydestruct (\"Cleanup: discarding lookahead\", YY_CAST (yysymbol_kind_t, yytoken),")
        self.emit("                &yylval%s);" % userargs)
        if any_control:
            self.emit("  yyd -= yylen;")
        self.emit("  for (; yyd > 0; --yyd)")
        self.emit("    yydestruct (\"Cleanup: popping\", YY_CAST (yysymbol_kind_t, yystos[yyssa[yyd]]),")
        self.emit("                yyvsa + yyd%s);" % userargs)
        self.emit("  YY_IGNORE_MAYBE_UNINITIALIZED_END")
        self.emit("  YY_USE (yynerrs);")
        self.emit("  return yyresult;")
        self.emit("}")
        self.emit()
        for m in ("YYACCEPT", "YYABORT", "YYERROR", "YYNOMEM", "yyerrok", "YYRECOVERING", "yyvsp"):
            self.emit("#undef %s" % m)
        if self.stats:
            consistent = sum(1 for s in a.reachable if a.moves[s] is None)
            sites = sum(len([r for r in a.reductions(s) if r != 1]) for s in a.reachable)
            print("states %d (reachable %d, reducing without lookahead %d), reduction sites %d, "
                  "gotos direct %d, by switch %d" % (a.nstates, len(a.reachable), consistent,
                                                      sites, self.direct_gotos,
                                                      self.switch_gotos), file=sys.stderr)

    def first_dispatch(self):
        for s in self.a.reachable:
            if self.a.moves[s] is not None and s != self.a.final:
                return s
        raise GenError("no state reads a token")

    def emit_state(self, s):
        a = self.a
        sym = a.stos[s]
        row = a.moves[s]
        self.emit("  " + c_comment(self.state_comment(s)))
        if s != 0:
            if sym < a.ntokens:
                # Entered by shifting the lookahead.
                self.emit("yyS%d:" % s)
                self.emit("  ++yyd;")
                if self.value_kept(sym):
                    self.emit("  yyvsa[yyd] = yylval;")
                self.emit("  yyssa[yyd] = %d;" % s)
                self.emit("  if (yyd >= YYDIRECT_DEPTH - 1)")
                self.emit("    goto yyexhausted_shifted;")
                if s == a.final:
                    self.emit("  yytoken = YYSYMBOL_YYEMPTY;")
                    self.emit("  goto yyacceptlab;")
                    self.emit()
                    return
                if row is None:
                    self.emit("  yytoken = YYSYMBOL_YYEMPTY;")
                    self.emit("  goto yyB%d;" % s)
                else:
                    self.emit("  goto yyread;")
            else:
                # Entered by a goto; the reduction has placed the value.
                self.emit("yyGc%d:" % s)
                self.emit("  yyssa[yyd] = %d;" % s)
                self.emit("  if (yyd >= YYDIRECT_DEPTH - 1)")
                self.emit("    goto yyexhaustedlab;")
                self.emit("  goto yyB%d;" % s)
                self.emit("yyG%d:" % s)
                self.emit("  yyssa[yyd] = %d;" % s)
        if s == a.final:
            raise GenError("the final state is not entered by a token")
        self.emit("yyB%d:" % s)
        if row is None:
            self.emit_reduce(s, a.default[s])
            self.emit()
            return
        self.emit("  if (yytoken == YYSYMBOL_YYEMPTY)")
        self.emit("    goto yyread;")
        self.emit("yyD%d:" % s)
        self.emit("  switch (yytoken)")
        self.emit("    {")
        self.emit("    case YYSYMBOL_YYerror: goto yyerrtok;")
        default = a.default[s]
        cases = {}
        for tok in sorted(row):
            m = row[tok]
            if m[0] == "shift":
                target = "yyS%d" % m[1]
            elif m[0] == "reduce":
                if m[1] == default:
                    continue
                target = "yyR%d_%d" % (s, m[1])
            else:
                target = "yyerrlab"
            cases.setdefault(target, []).append(tok)
        for target, toks in cases.items():
            for tok in toks:
                self.emit("    case %d:  %s" % (tok, c_comment(self.sym_name(tok))))
            self.emit("      goto %s;" % target)
        if default:
            self.emit("    default: goto yyR%d_%d;" % (s, default))
        else:
            self.emit("    default: goto yyerrlab;")
        self.emit("    }")
        for r in a.reductions(s):
            self.emit("yyR%d_%d:" % (s, r))
            self.emit_reduce(s, r)
        self.emit()

    def finish(self):
        """Drops labels nothing jumps to and turns @resync into line directives."""
        text = "\n".join(self.lines)
        used = set(re.findall(r"\bgoto\s+(\w+)\s*;", text))
        # Labels that only the control macros of actions jump to.
        for macro, target in (("YYACCEPT", "yyacceptlab"), ("YYABORT", "yyabortlab"),
                              ("YYERROR", "yyerrorlab"), ("YYNOMEM", "yyexhaustedlab")):
            if any(re.search(r"\b%s\b" % macro, "\n".join(act.code))
                   for act in self.t.actions.values()):
                used.add(target)
        out = []
        label = re.compile(r"^(yy\w+):(\s*/\*.*\*/)?$")
        for line in self.lines:
            m = label.match(line)
            if m and m.group(1) not in used:
                continue
            out.append(line)
        final = []
        for line in out:
            if line == "@resync":
                final.append('#line %d "%s"' % (len(final) + 2, self.output))
            else:
                final.append(line)
        with open(self.output, "w", encoding="utf-8") as f:
            f.write("\n".join(final).rstrip("\n") + "\n")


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
