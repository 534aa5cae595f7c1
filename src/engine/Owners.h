#pragma once

#include "engine/Calculator.h"
#include "engine/Fn.h"
#include "engine/Op.h"
#include "matrix/Elementwise.h"

// The owners that the dispatcher routes operations to. Each is defined in the
// source file named beside it; all may raise Calculator::CalcError. None of
// them touches the stack-lift state: the dispatcher sets it from the
// operation once the owner has succeeded.

namespace vexor {

// FunctionTable.cpp: every function, by its row in the function table.
// Functions.cpp: the hyperbolics and the random number's seed.
void executeFunction(Calculator& calculator, Fn fn, bool inProgram);
void executeHyperbolic(Calculator& calculator, Trig trig, bool inverse);
void storeRandomSeed(Calculator& calculator);
void recallRandomSeed(Calculator& calculator);

// Registers.cpp: STO, RCL, x-exchange, ISG, DSE, DIM (i) and RCL DIM (i).
void executeRegisterOperation(Calculator& calculator, const Op& op, bool inProgram, bool user);

// Statistics.cpp: the statistics functions and RCL Sigma.
void accumulateStatistics(Calculator& calculator, bool remove); // Sigma+, Sigma-
void statisticsMean(Calculator& calculator);
void statisticsStandardDeviation(Calculator& calculator);
void statisticsLinearRegression(Calculator& calculator);
void statisticsEstimate(Calculator& calculator); // y-hat and r
void recallSigma(Calculator& calculator);

// Matrices.cpp: the matrix operations and CHS of a descriptor in X.
void executeMatrixOperation(Calculator& calculator, const Op& op, bool inProgram, bool user);
// MatrixOperations.cpp: the functions with a descriptor operand.
void matrixArithmetic(Calculator& calculator, ElementOperator op, bool inProgram);
void matrixInverse(Calculator& calculator, bool inProgram); // 1/x
void matrixToPartitioned(Calculator& calculator);           // Py,x
void matrixToComplex(Calculator& calculator);               // Cy,x
void negateMatrixInX(Calculator& calculator);

// Programs.cpp: labels, jumps, returns, tests, flags, R/S and PSE in programs;
// the run-mode keys that start or step programs; the program step.
void executeProgramControl(Calculator& calculator, const Op& op, bool inProgram);
void returnFunction(Calculator& calculator, bool inProgram);  // RTN
void runStopFunction(Calculator& calculator, bool inProgram); // R/S
void pauseFunction(Calculator& calculator, bool inProgram);   // PSE
void testXLessEqualY(Calculator& calculator, bool inProgram);
void testXEqualZero(Calculator& calculator, bool inProgram);
void runModeProgramKey(Calculator& calculator, const Op& op);
void programStep(Calculator& calculator);

// ProgramEditing.cpp: what an operation does in program mode. Never raises.
bool programModeKey(Calculator& calculator, const Op& op);

// Solving.cpp: SOLVE and integration started by an operation.
void executeSolve(Calculator& calculator, int label, bool inProgram);
void executeIntegrate(Calculator& calculator, int label, bool inProgram);

} // namespace vexor
