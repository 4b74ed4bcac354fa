#pragma once

class Shape;
class Value;
struct ReadContext;

/// Lets a component hold a shape, written as `parts` text, without seeing what is in one.
void ReadField(const Value& value, const Shape*& field, const ReadContext&);
